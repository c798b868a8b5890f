/*
 * Turns events of the interface into conditions by subscribing in WhenEnabled and unsubscribing in
 * WhenDisabled. The animator condition passes each matching event straight on with Yield. The
 * dialog and factory conditions instead remember the event in a flag that Check returns; the flag
 * stays set until the condition is enabled again. What they watch has to exist when they are
 * enabled, but may be gone when they are disabled.
 */
#include "app/shell/dialogs/dialog_openers.h"
#include "app/shell/flow/ui_flow.h"
#include "engine/graph/task.h"

// Graph conditions that watch animators, dialogs and UI elements.
namespace ZorvikVune {
namespace {

using Engine::Ref;
using Engine::Schema;
using Engine::Variable;

// Holds once for each entry of the state.
class AnimatorEnteredStateConditionTask final : public Engine::ConditionTask {
public:
    static void Describe(Schema<AnimatorEnteredStateConditionTask>& schema) {
        schema.Field("targetStateName", &AnimatorEnteredStateConditionTask::_targetStateName)
            .Field("animatorStateBroadcaster", &AnimatorEnteredStateConditionTask::_animatorStateBroadcaster);
    }

private:
    // Tells the broadcaster which state this condition depends on as soon as the graph has been
    // read, before anything is enabled. The reference may still be unset at that point.
    void WhenRead() const override {
        if (_animatorStateBroadcaster) {
            _animatorStateBroadcaster->RequireState(_targetStateName);
        }
    }

    void WhenEnabled() override {
        _animatorStateBroadcaster->AnimatorEnteredState.Subscribe(this, [this](const auto& args) {
            // The broadcaster reports other states too, so the name is compared for each event.
            if (args.State.Name == _targetStateName.Name()) {
                Yield();
            }
        });
    }

    void WhenDisabled() override {
        if (_animatorStateBroadcaster) {
            _animatorStateBroadcaster->AnimatorEnteredState.UnsubscribeAll(this);
        }
    }

    Engine::DataName _targetStateName;
    Ref<UiTrellon::AnimatorStateBroadcasterBehaviour> _animatorStateBroadcaster;
};

// Holds from when the dialog is answered with yes or cancel.
class ModalDialogDismissedConditionTask final : public Engine::ConditionTask {
public:
    static void Describe(Schema<ModalDialogDismissedConditionTask>& schema) {
        schema.Field("modalDialogOpener", &ModalDialogDismissedConditionTask::_modalDialogOpener);
    }

private:
    void WhenEnabled() override {
        // Forgets the answer from an earlier round; otherwise the condition would hold at once
        // when it is enabled a second time.
        _dismissed = false;
        // Either answer sets the same flag, so the condition does not tell yes from cancel.
        _modalDialogOpener->DialogParams().YesEvent.Subscribe(this, [this] { _dismissed = true; });
        _modalDialogOpener->DialogParams().CancelEvent.Subscribe(this, [this] { _dismissed = true; });
    }

    void WhenDisabled() override {
        if (_modalDialogOpener) {
            _modalDialogOpener->DialogParams().YesEvent.UnsubscribeAll(this);
            _modalDialogOpener->DialogParams().CancelEvent.UnsubscribeAll(this);
        }
    }

    bool Check() override { return _dismissed; }

    Ref<OpenModalDialog> _modalDialogOpener;
    bool _dismissed = false;
};

// Holds from when a factory raises one of its events with the reason; an empty reason stands for any.
class AbstractUiElementFactoryConditionTask : public Engine::ConditionTask {
public:
    static void Describe(Schema<AbstractUiElementFactoryConditionTask>& schema) {
        schema.Field("uiElementFactory", &AbstractUiElementFactoryConditionTask::_uiElementFactory)
            .Field("dismissalReason", &AbstractUiElementFactoryConditionTask::_dismissalReason);
    }

private:
    // Called once to subscribe and once more to unsubscribe, so an override must return the same
    // event of the factory both times, or the subscription would be left behind.
    virtual StringParameterEvent& Watched(UiFlowFactoryBehaviour& factory) const = 0;
    // Lets a derived condition hold from the start, without waiting for an event. By default it
    // waits.
    virtual bool HoldsAtOnce(const UiFlowFactoryBehaviour& /*factory*/) const { return false; }

    void WhenEnabled() override {
        // Set before subscribing. This also clears what is left from an earlier round.
        _holds = HoldsAtOnce(*_uiElementFactory);
        Watched(*_uiElementFactory).Subscribe(this, [this](const std::string& reason) {
            // Once true, the flag stays true. With the reason "back", an event "ok" leaves it
            // false, "back" sets it, and a later "ok" does not undo that.
            _holds = _holds || _dismissalReason.Get().empty() || _dismissalReason.Get() == reason;
        });
    }

    void WhenDisabled() override {
        if (_uiElementFactory) {
            Watched(*_uiElementFactory).UnsubscribeAll(this);
        }
    }

    bool Check() override { return _holds; }

    Ref<UiFlowFactoryBehaviour> _uiElementFactory;
    Variable<std::string> _dismissalReason;
    bool _holds = false;
};

class UiElementFactoryDismissingConditionTask final : public AbstractUiElementFactoryConditionTask {
    StringParameterEvent& Watched(UiFlowFactoryBehaviour& factory) const override { return factory.Dismissing; }
};

class UiElementFactoryDismissedConditionTask final : public AbstractUiElementFactoryConditionTask {
public:
    static void Describe(Schema<UiElementFactoryDismissedConditionTask>& schema) {
        // Adds the factory and the reason from the base class, which this Describe would otherwise
        // hide.
        schema.Base<AbstractUiElementFactoryConditionTask>().Field(
            "evaluateInitialState", &UiElementFactoryDismissedConditionTask::_evaluateInitialState);
    }

private:
    StringParameterEvent& Watched(UiFlowFactoryBehaviour& factory) const override { return factory.Dismissed; }

    bool HoldsAtOnce(const UiFlowFactoryBehaviour& factory) const override {
        // Covers a factory that is already closed when the condition is enabled, for which no
        // Dismissed event may follow. The reason is not looked at in this case. With the flag off,
        // only a later event counts.
        return _evaluateInitialState && !factory.IsShowing();
    }

    bool _evaluateInitialState = false;
};

}  // namespace

REGISTER_TASK(AnimatorEnteredStateConditionTask);
REGISTER_TASK(ModalDialogDismissedConditionTask);
REGISTER_TASK(UiElementFactoryDismissingConditionTask);
REGISTER_TASK(UiElementFactoryDismissedConditionTask);

}  // namespace ZorvikVune
