// Components that copy what happens on another animator to the one on their own object.

#include "app/uikit/animator_state_broadcaster.h"

namespace UiTrellon {
namespace {

using Broadcaster = AnimatorStateBroadcasterBehaviour;
using Engine::ParameterType;

// The kind of report that a binding answers to. OnEnter also covers the state in which the source
// starts.
enum class StateTransitionChange { OnEnter, OnExit };
ENUM_NAMES(StateTransitionChange, OnEnter, OnExit);

// One rule of the state binder: which state of the source, on entry or on exit, sets which
// parameter. The parameter brings its own value with it.
struct StateBinding {
    static void Describe(Engine::Schema<StateBinding>& schema) {
        schema.Field("stateName", &StateBinding::StateName)
            .Field("stateChange", &StateBinding::StateChange)
            .Field("parameter", &StateBinding::Parameter)
            .Field("isDelayed", &StateBinding::IsDelayed)
            .Field("delayTime", &StateBinding::DelayTime);
    }

    SerializableStateReference StateName;
    StateTransitionChange StateChange = StateTransitionChange::OnEnter;
    SerializableAnimatorControllerParameter Parameter;
    // DelayTime is ignored while this is false.
    bool IsDelayed = false;
    float DelayTime = 0;
};

// Sets parameters when the source enters or leaves states. Any report from the source cancels the delayed sets.
class AnimatorStateBinderBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnimatorStateBinderBehaviour>& schema) {
        schema.Field("broadcaster", &Self::_broadcaster).Field("stateBindings", &Self::_stateBindings);
    }

private:
    using Self = AnimatorStateBinderBehaviour;

    // Each state is one of the source's, and each parameter one of its own.
    void WhenRead() const override {
        for (const StateBinding& binding : _stateBindings) {
            if (_broadcaster) {
                _broadcaster->RequireState(binding.StateName.Name);
            }
            // A missing broadcaster on its own object is passed over here, but applying a binding
            // later requires one.
            if (const Broadcaster* own = Owner().Get<Broadcaster>()) {
                own->RequireParameter(binding.Parameter.Name);
            }
        }
    }

    void FirstFrame() override {
        _broadcaster->AnimatorEnteredState.Subscribe(this, &Self::OnEnter);
        // Shares the handler of an ordinary entry, so that a binding on the source's first state
        // applies without any transition into it.
        _broadcaster->AnimatorStartedInState.Subscribe(this, &Self::OnEnter);
        _broadcaster->AnimatorExitState.Subscribe(this, &Self::OnExit);
        // Logs the bindings of the one object with this name; the binding itself does not depend
        // on it.
        if (Owner().Name() == "ConnectionFlow") {
            Engine::Log::Info("State Bindings {}", _stateBindings.size());
            for (const StateBinding& binding : _stateBindings) {
                Engine::Log::Info("{} = {}", binding.Parameter.Name.Name(),
                                  binding.Parameter.BoolValue ? "True" : "False");
            }
        }
    }

    void OnEnter(const AnimatorStateEventArgs& args) { Apply(args.State, StateTransitionChange::OnEnter); }
    void OnExit(const AnimatorStateEventArgs& args) { Apply(args.State, StateTransitionChange::OnExit); }

    void Apply(const SerializableStateReference& state, StateTransitionChange change) {
        // Has to come before the loop, or it would stop the routines that the loop has just
        // started. It also runs when no binding matches: a set due 2 seconds after a state is
        // entered is lost if the source leaves that state after 1 second.
        StopAllRoutines();
        for (const StateBinding& binding : _stateBindings) {
            // Matching bindings are applied in list order, so of two immediate ones for the same
            // parameter the later one wins.
            if (binding.StateName != state || binding.StateChange != change) {
                continue;
            }
            if (!binding.IsDelayed) {
                // Goes through the broadcaster and not straight to the animator, so that a
                // parameter binder which listens to this object hears the set too.
                Owner().Require<Broadcaster>().SetParameter(binding.Parameter);
            } else if (Owner().IsActive()) {
                // An inactive owner never gets here: its delayed sets are dropped, while its
                // immediate ones still go through.
                StartRoutine(ApplyLater(binding));
            }
        }
    }

    // Takes the binding by value, so that the routine keeps its own copy across the wait and does
    // not depend on a reference into the list.
    Engine::Routine ApplyLater(StateBinding binding) {
        co_await Engine::Seconds(binding.DelayTime);
        Owner().Require<Broadcaster>().SetParameter(binding.Parameter);
    }

    Engine::Ref<Broadcaster> _broadcaster;
    std::vector<StateBinding> _stateBindings;
};

// One parameter to repeat. A set on the source has to match both name and type; the value is
// passed on as it is, or turned round if inverted.
struct ParameterBinding {
    static void Describe(Engine::Schema<ParameterBinding>& schema) {
        schema.Field("name", &ParameterBinding::name)
            .Field("type", &ParameterBinding::type)
            .Field("inverted", &ParameterBinding::inverted);
    }

    Engine::DataName name = "None";
    ParameterType type = ParameterType::Bool;
    bool inverted = false;
};

// Repeats the listed parameters of the source, which must not be its own broadcaster.
class AnimatorParameterBinderBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnimatorParameterBinderBehaviour>& schema) {
        schema.Field("broadcaster", &AnimatorParameterBinderBehaviour::_broadcaster)
            .Field("parameterBindings", &AnimatorParameterBinderBehaviour::_parameterBindings);
    }

private:
    using Parameter = SerializableAnimatorControllerParameter;

    // Each name is one of the source's parameters and one of its own.
    void WhenRead() const override {
        for (const ParameterBinding& binding : _parameterBindings) {
            if (_broadcaster) {
                _broadcaster->RequireParameter(binding.name);
            }
            if (const Broadcaster* own = Owner().Get<Broadcaster>()) {
                own->RequireParameter(binding.name);
            }
        }
    }

    void FirstFrame() override {
        // Without a source the binder stays idle.
        if (!_broadcaster) {
            return;
        }
        // It would repeat each of its own sets, without end.
        if (_broadcaster.Get() == Owner().Get<Broadcaster>()) {
            Engine::Log::Error("{}: a parameter binder cannot listen to its own broadcaster", DebugName());
            return;
        }
        // Each handler rebuilds a parameter from the reported name and value and leaves the values
        // of other types at their defaults. A trigger has only its name to pass on.
        _broadcaster->TriggerSet.Subscribe(this, [this](auto& name) { Repeat({name, ParameterType::Trigger}); });
        _broadcaster->IntSet.Subscribe(this, [this](auto& name, int value) {
            Repeat({.Name = name, .Type = ParameterType::Int, .IntValue = value});
        });
        _broadcaster->FloatSet.Subscribe(this, [this](auto& name, float value) {
            Repeat({.Name = name, .Type = ParameterType::Float, .FloatValue = value});
        });
        _broadcaster->BoolSet.Subscribe(this, [this](auto& name, bool value) {
            Repeat({.Name = name, .Type = ParameterType::Bool, .BoolValue = value});
        });
    }

    // Two binders that repeat each other stop at the echo.
    void Repeat(const Parameter& set) {
        // Take binder A on X that listens to Y, and binder B on Y that listens to X. A set on X
        // makes B set Y, which makes A set X again; that report finds B still repeating and ends
        // here. This relies on the report arriving before SetParameter returns.
        if (_repeating) {
            return;
        }
        _repeating = true;
        // The destructor clears the flag on every way out, an exception included; a flag left
        // standing would make the binder ignore all later sets.
        const struct Done {
            bool& repeating;
            ~Done() { repeating = false; }
        } done{_repeating};
        for (const ParameterBinding& binding : _parameterBindings) {
            // The type has to match as well as the name, so a binding left at its default type of
            // Bool does not repeat an int. A parameter listed twice is set twice.
            if (binding.name == set.Name.Name() && binding.type == set.Type) {
                // Turning all three values round saves a choice by type: 5 becomes -5, 0.5 becomes
                // -0.5 and true becomes false. A trigger is set either way, inverted or not.
                const Parameter inverse{set.Name, set.Type, -set.IntValue, -set.FloatValue, !set.BoolValue};
                Owner().Require<Broadcaster>().SetParameter(binding.inverted ? inverse : set);
            }
        }
    }

    Engine::Ref<Broadcaster> _broadcaster;
    std::vector<ParameterBinding> _parameterBindings;
    // One flag serves the whole binder, so a set of a different parameter that arrives in the
    // middle of a repeat is dropped too.
    bool _repeating = false;
};

}  // namespace

REGISTER_COMPONENT(AnimatorStateBinderBehaviour);
REGISTER_COMPONENT(AnimatorParameterBinderBehaviour);

}  // namespace UiTrellon
