/*
 * Sets the light and the display of the first connected robot from values in the graph. The body
 * colour goes through the LED setter, while display commands go straight to the robot, after As
 * has found out whether it supports them. Most actions here end at once; only the animation task
 * can stay running, until a notification or a polled status reports the end.
 */
#include "engine/graph/task.h"
#include "robot/commands/v2/display.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/lights/robot_light_applicator.h"
#include "robot/connection/lights/toy_led_setter.h"

// Graph tasks for the first connected robot's light and display. What a robot cannot do is skipped.
namespace ZorvikVune {
namespace {

using namespace Zorvik::Commands::Display;
using Engine::Color;
using Engine::Schema;
using Engine::Variable;
using Zorvik::Toys::IToy;
using Zorvik::Toys::ToyPtr;
using ZorvikRam::Connection::AppToyBoxSingleton;
using ZorvikRam::ToyInteraction::RobotLightApplicatorSingleton;
using ZorvikRam::ToyInteraction::ToyLedSetterProviderSingletonBehaviour;

constexpr std::uint32_t kChargedAnimationId = 337;
// Both the delay before the first status request and the gap between requests.
constexpr float kPollSeconds = 1;

// Null either for no robot or for one without the capability, so a single test at the call covers
// both. The result is a plain pointer that does not keep the robot alive.
template <class Capability>
Capability* As(const ToyPtr& toy) {
    return toy ? toy->As<Capability>() : nullptr;
}

void SetBodyColor(Color color) {
    Engine::Ref(ToyLedSetterProviderSingletonBehaviour::Instance()->GetToyLedSetter())->SetColor(color);
}

class SetToyColorActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<SetToyColorActionTask>& schema) {
        schema.Field("toyColor", &SetToyColorActionTask::_toyColor);
    }

private:
    void Execute() override {
        SetBodyColor(_toyColor);
        EndAction();
    }

    Color _toyColor;
};

// Shows the tunnel game's state: red when charged, green when boosted, else white.
class SetQelColorActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<SetQelColorActionTask>& schema) {
        schema.Field("isBoosted", &SetQelColorActionTask::_isBoosted)
            .Field("isCharged", &SetQelColorActionTask::_isCharged)
            .Field("shouldSetDisplay", &SetQelColorActionTask::_shouldSetDisplay);
    }

private:
    void Execute() override {
        SetBodyColor(_isCharged.Get() ? Color{1, 0, 0} : _isBoosted.Get() ? Color{0, 1, 0} : Engine::kWhite);
        if (_shouldSetDisplay) {
            SetDisplay(AppToyBoxSingleton::FirstToy());
        }
        EndAction();
    }

    void SetDisplay(const ToyPtr& toy) const {
        auto* color = As<ISetDisplayColorCommand>(toy);
        auto* clear = As<IClearDisplayCommand>(toy);
        auto* animation = As<ISetAnimationIdAndLoopingCommand>(toy);
        // All three commands are needed before any is sent, so that every state can be shown and
        // an old picture can also be cleared.
        if (!color || !clear || !animation) {
            return;
        }
        // Clamping keeps the product below within 0 to 255; a float outside the range of uint8_t
        // must not be cast to it.
        const float brightness = Engine::Clamp01(RobotLightApplicatorSingleton::Instance()->Brightness());
        // Charged is tested first, so it wins when both flags are set, as it does for the body
        // colour.
        if (brightness > 0 && _isCharged.Get()) {
            animation->SetAnimationIdAndLooping(kChargedAnimationId, false);
        } else if (brightness > 0 && _isBoosted.Get()) {
            // The cast drops the fraction: a brightness of 0.5 gives 127.5 and so a green of 127.
            color->SetDisplayColor(0, static_cast<std::uint8_t>(brightness * 255), 0);
        } else {
            // Reached in the plain state and also at brightness zero, where even a charged or
            // boosted robot gets a dark display.
            clear->ClearDisplay();
        }
    }

    Variable<bool> _isBoosted;
    Variable<bool> _isCharged;
    bool _shouldSetDisplay = false;
};

class ClearJexoPlusDisplayActionTask final : public Engine::ActionTask {
    void Execute() override {
        if (auto* display = As<IClearDisplayCommand>(AppToyBoxSingleton::FirstToy())) {
            display->ClearDisplay();
        }
        EndAction();
    }
};

// Plays one of the display's built-in animations. Waiting for its end on a robot with no display lasts for ever.
class SetJexoPlusDisplayAnimationActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<SetJexoPlusDisplayAnimationActionTask>& schema) {
        schema.Field("animationId", &Self::_animationId)
            .Field("shouldLoop", &Self::_shouldLoop)
            .Field("waitForAnimationComplete", &Self::_waitForAnimationComplete);
    }

private:
    using Self = SetJexoPlusDisplayAnimationActionTask;

    void Execute() override {
        // The robot is kept for the whole run, so that polling and unsubscribing concern the one
        // that got the animation even if another becomes the first.
        _toy = AppToyBoxSingleton::FirstToy();
        if (auto* display = As<ISetAnimationIdAndLoopingCommand>(_toy)) {
            display->SetAnimationIdAndLooping(AnimationId(), _shouldLoop.Get());
        }
        if (!_waitForAnimationComplete.Get()) {
            EndAction();
            return;
        }
        auto* enable = As<IEnableAnimationCompleteAsyncsCommand>(_toy);
        auto* notifier = As<IAnimationCompleteAsync>(_toy);
        // The end can be heard of only if the robot can both switch the notifications on and
        // deliver them; otherwise polling does not start either.
        if (enable && notifier) {
            enable->EnableAnimationCompleteAsyncs(true);
            notifier->AnimationCompleteAsyncHandler.Subscribe(this, &Self::OnAnimationComplete);
            StartRoutine(Poll());
        }
    }

    // The notification can be missed. Before the first poll a status would be that of an earlier animation.
    Engine::Routine Poll() {
        co_await Engine::Seconds(kPollSeconds);
        if (auto* status = As<IGetAnimationCompleteStatusResponse>(_toy)) {
            status->GetAnimationCompleteStatusResponseHandler.Subscribe(this, &Self::OnStatus);
        }
        // The robot is looked at again on each turn. WhenStopped resets _toy, after which As gives
        // null and the loop would end. The first request goes out after one second, the next after
        // two, and the answers arrive in OnStatus.
        while (auto* status = As<IGetAnimationCompleteStatusCommand>(_toy)) {
            status->GetAnimationCompleteStatus();
            co_await Engine::Seconds(kPollSeconds);
        }
    }

    void OnAnimationComplete(IToy&, const AnimationCompleteAsyncEventArgs& args) {
        // The end of some other animation is ignored. The id is read from the variable now, so
        // changing the variable during the wait changes which animation is awaited.
        if (args.AnimationId == AnimationId()) {
            EndAction();
        }
    }

    void OnStatus(IToy&, const GetAnimationCompleteStatusResponseEventArgs& args) {
        // Unlike the notification, this is not matched by id, which is why Poll must not subscribe
        // or ask too early.
        if (args.AnimationComplete) {
            EndAction();
        }
    }

    void WhenStopped() override {
        if (auto* notifier = As<IAnimationCompleteAsync>(_toy)) {
            notifier->AnimationCompleteAsyncHandler.UnsubscribeAll(this);
        }
        if (auto* status = As<IGetAnimationCompleteStatusResponse>(_toy)) {
            status->GetAnimationCompleteStatusResponseHandler.UnsubscribeAll(this);
        }
        // Comes last, since both lookups above need the robot to find the events to leave.
        _toy.reset();
    }

    // A negative id wraps around in the cast: -1 becomes 4294967295.
    std::uint32_t AnimationId() const { return static_cast<std::uint32_t>(_animationId.Get()); }

    Variable<int> _animationId;
    Variable<bool> _shouldLoop;
    Variable<bool> _waitForAnimationComplete;
    ToyPtr _toy;
};

}  // namespace

REGISTER_TASK(SetToyColorActionTask);
REGISTER_TASK(SetQelColorActionTask);
REGISTER_TASK(ClearJexoPlusDisplayActionTask);
REGISTER_TASK(SetJexoPlusDisplayAnimationActionTask);

}  // namespace ZorvikVune
