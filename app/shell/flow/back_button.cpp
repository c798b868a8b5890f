#include "app/shell/flow/back_button.h"

#include "app/shell/flow/scene_flow_controller.h"
#include "engine/device/input.h"
#include "engine/ui/canvas.h"

namespace ZorvikVune {
namespace {

int CanvasOrder(const AndroidBackButtonAction& action) {
    const auto* canvas = action.Owner().GetInParents<Engine::Canvas>();
    return canvas ? canvas->Order() : 0;
}

// A screen that comes in under another, as a game that starts over under the connection screen does, must not take
// the key from the one in front of it.
bool InFront(const AndroidBackButtonAction& one, const AndroidBackButtonAction& other) {
    return std::pair(one.Priority(), CanvasOrder(one)) > std::pair(other.Priority(), CanvasOrder(other));
}

}  // namespace

REGISTER_COMPONENT(AndroidBackButtonAction);
REGISTER_COMPONENT(AndroidBackButtonHandler);

void AndroidBackButtonAction::Describe(Engine::Schema<AndroidBackButtonAction>& schema) {
    schema.Field("onAndroidBackButtonPressed", &AndroidBackButtonAction::_onAndroidBackButtonPressed)
        .Field("priority", &AndroidBackButtonAction::_priority)
        .Operation("PushBackButtonAction", &AndroidBackButtonAction::PushBackButtonAction)
        .Operation("RemoveBackButtonAction", &AndroidBackButtonAction::RemoveBackButtonAction)
        .Operation("PerformAction", &AndroidBackButtonAction::PerformAction);
}

void AndroidBackButtonAction::PushBackButtonAction() {
    if (auto* handler = AndroidBackButtonHandler::Instance()) {
        handler->PushBackButtonAction(*this);
    }
}

void AndroidBackButtonAction::RemoveBackButtonAction() {
    if (auto* handler = AndroidBackButtonHandler::Instance()) {
        handler->RemoveBackButtonAction(*this);
    }
}

void AndroidBackButtonHandler::PushBackButtonAction(AndroidBackButtonAction& action) {
    std::erase(_backButtonActions, nullptr);
    const auto firstHigher = std::find_if(_backButtonActions.begin(), _backButtonActions.end(),
                                          [&](const auto& other) { return InFront(*other, action); });
    _backButtonActions.emplace(firstHigher, action);
}

void AndroidBackButtonHandler::RemoveBackButtonAction(const AndroidBackButtonAction& action) {
    const auto topmost = std::find(_backButtonActions.rbegin(), _backButtonActions.rend(), &action);
    if (topmost != _backButtonActions.rend()) {
        _backButtonActions.erase(std::next(topmost).base());
    }
}

// A press during a change of screens waits for the change to end: the screen that is leaving still holds its action
// until its scene goes, and would take the press back from the one that is coming.
void AndroidBackButtonHandler::EachFrame() {
    _pressWaiting = _pressWaiting || Engine::Use<Engine::Input>().WasPressed(Engine::Key::Back);
    const auto* flow = SceneFlowControllerSingletonBehaviour::Instance();
    if (!_pressWaiting || (flow && flow->InTransition())) {
        return;
    }
    _pressWaiting = false;
    // An action that went with its scene must not swallow the press.
    std::erase(_backButtonActions, nullptr);
    if (!_backButtonActions.empty()) {
        AndroidBackButtonAction& action = *_backButtonActions.back();
        _backButtonActions.pop_back();
        action.PerformAction();
    }
}

}  // namespace ZorvikVune
