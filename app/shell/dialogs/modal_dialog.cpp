/*
 * Queues dialogs and shows the head of the queue, with an animator setting the pace. A change of
 * head either fills the panel at once, when no dialog is on, or asks the animator for its update
 * state; entering that state brings OnEnteredState, which fills the panel. PutOnScreen wires
 * buttons, texts and extra content, and ClearScreen undoes the wiring and removes the content.
 * Separately, small reporters tell a singleton whether each panel's dialog is showing.
 */
#include "app/shell/dialogs/modal_dialog.h"

#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ZorvikVune {
namespace {

// Names of animator flags, which must match those in the animators. The first two are set on the
// dialog, the other two on its buttons.
constexpr const char* kDialogOn = "on";
constexpr const char* kDialogUpdating = "update";
constexpr const char* kButtonPrevent = "prevent";
constexpr const char* kButtonRequired = "required";

template <class Panel>
Panel* FindPanel() {
    // One cached reference per panel type. While it is empty, each call searches the current world
    // again, so a panel that appears later is still found.
    static Engine::Ref<Panel> found;
    if (!found) {
        found = Engine::World::Current().FindFirst<Panel>();
    }
    return found.Get();
}

// Sits on the part of a panel that is active only while a dialog shows.
template <void (DialogIsShowingSingletonBehaviour::*SetShowing)(bool)>
class ShowingReporter final : public Engine::Component {
    void WhenEnabled() override { Report(true); }
    void WhenDisabled() override { Report(false); }

    static void Report(bool isShowing) {
        if (auto* flags = DialogIsShowingSingletonBehaviour::Instance()) {
            (flags->*SetShowing)(isShowing);
        }
    }
};

}  // namespace

REGISTER_COMPONENT(ModalPanel);
REGISTER_COMPONENT(PriorityModalPanelBehaviour);
REGISTER_COMPONENT(DialogIsShowingSingletonBehaviour);
// One template serves both panels, bound to its setter at compile time and registered under a name
// for each.
REGISTER_COMPONENT_AS(ShowingReporter<&DialogIsShowingSingletonBehaviour::SetDialogShowing>,
                      "SetDialogIsShowingOnEnableAndDisableBehaviour");
REGISTER_COMPONENT_AS(ShowingReporter<&DialogIsShowingSingletonBehaviour::SetPriorityDialogShowing>,
                      "SetPriorityDialogIsShowingOnEnableAndDisableBehaviour");

void ModalDialogInitializer::Describe(Engine::Schema<ModalDialogInitializer>& schema) {
    using Self = ModalDialogInitializer;
    schema.Field("title", &Self::Title)
        .Field("message", &Self::Message)
        .Field("yesButtonText", &Self::YesButtonText)
        .Field("doNotAskAgainText", &Self::DoNotAskAgainText)
        .Field("priority", &Self::Priority)
        .Field("onDialogOpened", &Self::OnDialogOpened)
        .Field("yesEvent", &Self::YesEvent)
        .Field("cancelEvent", &Self::CancelEvent)
        .Field("doNotAskAgainEvent", &Self::DoNotAskAgainEvent)
        .Field("prefabToSpawn", &Self::PrefabToSpawn);
}

void AbstractModalPanel::Describe(Engine::Schema<AbstractModalPanel>& schema) {
    using Self = AbstractModalPanel;
    schema.Field("title", &Self::_title)
        .Field("message", &Self::_message)
        .Field("confirmButtonText", &Self::_confirmButtonText)
        .Field("confirmButton", &Self::_confirmButton)
        .Field("cancelButton", &Self::_cancelButton)
        .Field("doNotAskAgainButton", &Self::_doNotAskAgainButton)
        .Field("dialogAnimator", &Self::_dialogAnimator)
        .Field("confirmButtonAnimator", &Self::_confirmButtonAnimator)
        .Field("cancelButtonAnimator", &Self::_cancelButtonAnimator)
        .Field("doNotAskAgainAnimator", &Self::_doNotAskAgainAnimator)
        .Operation("CloseDialog", &Self::CloseDialog);
}

void AbstractModalPanel::WhenEnabled() {
    _dialogAnimator->AnimatorEnteredState.Subscribe(this, &AbstractModalPanel::OnEnteredState);
    _onState = _dialogAnimator->State("On");
    _offState = _dialogAnimator->State("Off");
    _updateState = _dialogAnimator->State("Update");
}

void AbstractModalPanel::WhenDisabled() {
    if (_dialogAnimator) {
        _dialogAnimator->AnimatorEnteredState.UnsubscribeAll(this);
    }
}

void AbstractModalPanel::QueueDialog(const DialogPtr& dialog) {
    if (std::ranges::find(_dialogList, dialog) != _dialogList.end()) {
        Engine::Log::Warning("Duplicate dialog queued, removing");
        return;
    }
    // Only the head is compared. With Low on screen, High goes in front and Low returns once High
    // closes. A Medium that arrives while High is the head goes to the very end, behind that Low.
    const bool preempts = !_dialogList.empty() && _dialogList.front()->Priority < dialog->Priority;
    _dialogList.insert(preempts ? _dialogList.begin() : _dialogList.end(), dialog);
    ShowHead();
}

void AbstractModalPanel::CloseDialog() {
    ClearScreen();
    if (_dialogList.size() > 1) {
        _dialogList.erase(_dialogList.begin());
        ShowHead();
        return;
    }
    // Covers an empty queue as well, so AllDialogsClosed is raised even when there was nothing to
    // close.
    _dialogList.clear();
    // Reset here and not left to the Off state, so a dialog queued during the closing animation is
    // put on screen directly.
    _dialogOn = false;
    _dialogAnimator->SetBoolFalse(kDialogOn);
    _dialogAnimator->SetBoolFalse(kDialogUpdating);
    AllDialogsClosed.Raise();
}

void AbstractModalPanel::ShowHead() {
    // Needs a non-empty queue. While a dialog is on, its content is not replaced on the spot but
    // when the animator enters its update state.
    if (!_dialogOn) {
        PutOnScreen(_dialogList.front());
    } else if (_lastDialog != _dialogList.front()) {
        _dialogAnimator->SetBoolTrue(kDialogUpdating);
    }
}

void AbstractModalPanel::OnEnteredState(const UiTrellon::AnimatorStateEventArgs& args) {
    if (args.State == _onState || args.State == _offState) {
        // Entering On counts only if something is queued, since the queue may have been emptied
        // while the animation ran.
        _dialogOn = args.State == _onState && !_dialogList.empty();
    } else if (args.State == _updateState) {
        _dialogAnimator->SetBoolFalse(kDialogUpdating);
        if (!_dialogList.empty()) {
            PutOnScreen(_dialogList.front());
        }
    }
}

// By value: the dialog's own events may take it out of the queue.
void AbstractModalPanel::PutOnScreen(DialogPtr dialog) {
    // Until On is entered, each newly queued dialog leads here, and an unchanged head must not be
    // wired or announced twice.
    if (dialog == _lastDialog) {
        return;
    }
    // Comes before the assignment, as ClearScreen sets _lastDialog to null.
    ClearScreen();
    _lastDialog = dialog;

    const bool offersYes = Offer(*_confirmButton, dialog, &ModalDialogInitializer::YesEvent);
    const bool offersCancel = Offer(*_cancelButton, dialog, &ModalDialogInitializer::CancelEvent);
    const bool offersNever = Offer(*_doNotAskAgainButton, dialog, &ModalDialogInitializer::DoNotAskAgainEvent);
    _confirmButtonAnimator->SetBool(kButtonPrevent, !offersYes);
    _cancelButtonAnimator->SetBool(kButtonPrevent, !offersCancel);
    _doNotAskAgainAnimator->SetBool(kButtonRequired, offersNever);
    if (offersYes) {
        _confirmButtonText->SetText(dialog->YesButtonText.Localized());
    }
    if (offersNever) {
        // Only the request for a rating has this button.
        const bool onAndroid = Engine::Use<Engine::Device>().GetPlatform() == Engine::Platform::Android;
        // Overwrites the key in the shared dialog itself, so it stays changed for later showings.
        // Platforms other than Android take the second key.
        dialog->Message.key = onAndroid ? "popup_body_android" : "popup_body_ios";
        Engine::Log::Info("{}", dialog->Message.key);
    }
    _title->SetText(dialog->Title.Localized());
    _message->SetText(dialog->Message.Localized());
    AddContent(*dialog);
    _dialogAnimator->SetBoolTrue(kDialogOn);

    // Comes last, when texts, buttons and content are in place, since handlers may queue or close
    // dialogs.
    if (dialog->OnDialogOpened.HasWiredListeners()) {
        dialog->OnDialogOpened.Invoke();
    }
    OpenedEvent().Raise(*dialog);
}

bool AbstractModalPanel::Offer(Engine::Button& button, const DialogPtr& dialog,
                               Engine::WiredEvent<> ModalDialogInitializer::*event) {
    if (!((*dialog).*event).HasWiredListeners()) {
        return false;
    }
    // The handler holds its own pointer, which keeps the dialog alive while it is subscribed. A
    // click only invokes the wired event; the panel does not close by itself.
    button.Clicked.Subscribe(this, [dialog, event] { ((*dialog).*event).Invoke(); });
    return true;
}

// Nothing of one dialog may answer to the buttons of the next.
void AbstractModalPanel::ClearScreen() {
    // Forgetting the dialog lets the same one be shown again, after a preemption or a second
    // request.
    _lastDialog = nullptr;
    _confirmButton->Clicked.Clear();
    _cancelButton->Clicked.Clear();
    _doNotAskAgainButton->Clicked.Clear();
    RemoveContent();
}

ModalPanel* ModalPanel::Instance() {
    return FindPanel<ModalPanel>();
}

void PriorityModalPanelBehaviour::Describe(Engine::Schema<PriorityModalPanelBehaviour>& schema) {
    schema.Base<AbstractModalPanel>().Field("spawnedPrefabParent", &PriorityModalPanelBehaviour::_spawnedPrefabParent);
}

PriorityModalPanelBehaviour* PriorityModalPanelBehaviour::Instance() {
    return FindPanel<PriorityModalPanelBehaviour>();
}

void PriorityModalPanelBehaviour::AddContent(const ModalDialogInitializer& dialog) {
    if (dialog.PrefabToSpawn) {
        _spawnedPrefab = Engine::Instantiate(*dialog.PrefabToSpawn, _spawnedPrefabParent.Get());
    }
}

void PriorityModalPanelBehaviour::RemoveContent() {
    // Emptied before Destroy, so when CloseDialog and then PutOnScreen both clear the screen, the
    // second call finds nothing to destroy.
    if (const auto content = std::exchange(_spawnedPrefab, nullptr)) {
        content->Destroy();
    }
}

}  // namespace ZorvikVune
