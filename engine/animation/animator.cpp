/*
 * Plays layered state machines onto the properties of scene objects. In the animation phase the
 * system evaluates the listed animators; an evaluation changes states, moves time on, poses, then
 * fires clip events, finishing one pass over the layers before the next. Each layer has a playhead
 * with its state, its time and any state asked for by Play, while the parameter values are shared
 * by the layers. Handlers called on the way may reset the animator, so the passes compare _run,
 * which Rewind raises, and stop when it has changed.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_machine.h"
#include "engine/core/text.h"
#include "engine/scene/message.h"
#include "engine/scene/world.h"

namespace Engine {

// Evaluates the enabled animators, in the order in which they were enabled.
class AnimationSystem final : public System {
public:
    void Add(Animator& animator) {
        // The flag stays set until Run drops the animator, so enabling it twice in between lists
        // it once.
        if (!std::exchange(animator._listed, true)) {
            _animators.emplace_back(animator);
        }
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) {
            return;
        }
        // By index: an evaluation may enable further animators.
        for (size_t i = 0; i < _animators.size(); ++i) {
            Animator* animator = _animators[i].Get();
            if (animator && animator->IsActiveAndEnabled()) {
                Log::Guarded(animator, [animator] { animator->Evaluate(); });
            }
        }
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            // The assignment is meant: it clears the flag of an animator that is dropped, so that
            // enabling it again can list it again.
            return !animator || !(animator->_listed = animator->IsActiveAndEnabled());
        });
    }

private:
    std::vector<Ref<Animator>> _animators;
};

namespace {

using State = StateMachine::State;
using Transition = StateMachine::Transition;

const State& StateOf(const StateMachine& machine, size_t layer, int state) {
    return machine.layers[layer].states[state];
}

bool Holds(const Transition& transition, const std::vector<double>& values, bool playedOut) {
    return std::all_of(transition.tests.begin(), transition.tests.end(), [&](const StateMachine::Test& test) {
        // A negative parameter index tests whether the state has played out, as 1 or 0. A
        // transition without tests holds at once.
        return Compare<double>(test.parameter < 0 ? playedOut : values[test.parameter], test.comparison, test.value);
    });
}

// The first transition out of the state whose conditions hold, or null.
const Transition* DueTransition(const StateMachine::Layer& layer, int state, const std::vector<double>& values,
                                bool playedOut) {
    // Transitions from any state come before the state's own, and within each list the earlier one
    // wins.
    for (const auto* transitions : {&layer.fromAnyState, &layer.states[state].transitions}) {
        for (const Transition& transition : *transitions) {
            // Without a trigger to use up, a transition from any state into the current one could
            // be taken at each evaluation and restart the state over and over. With a trigger it
            // restarts once.
            const bool wouldSpin =
                transitions == &layer.fromAnyState && transition.target == state && transition.triggers.empty();
            if (!wouldSpin && Holds(transition, values, playedOut)) {
                return &transition;
            }
        }
    }
    return nullptr;
}

bool IsDue(float eventTime, float after, float until, bool loop) {
    if (!loop) {
        // The start is left out and the end included, so an event at 0.45 fires on the way from
        // 0.2 to 0.45 and not again from 0.45 on.
        return after < eventTime && eventTime <= until;
    }
    // Compares laps past the event. For an event at 0.25, going from 0.9 to 1.3 gives floor(1.05)
    // = 1 against floor(0.65) = 0, so it is due. The first test matters at the start, where after
    // is -1: an event at 0.5 would otherwise fire at 0.1, as floor(-0.4) = -1 exceeds floor(-1.5)
    // = -2. Several laps in one step still fire it once.
    return until >= eventTime && std::floor(until - eventTime) > std::floor(after - eventTime);
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("machine", &Animator::_source)
        .Field("speed", &Animator::_speed)
        .Field("realTime", &Animator::_realTime)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .NamedBy<&Animator::RequireParameter>()
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .NamedBy<&Animator::RequireParameter>()
        .Operation("SetBoolTrue", &Animator::SetBoolTrue)
        .NamedBy<&Animator::RequireParameter>()
        .Operation("SetBoolFalse", &Animator::SetBoolFalse)
        .NamedBy<&Animator::RequireParameter>()
        .Operation("Play", &Animator::PlayFromStart)
        .NamedBy<&Animator::RequireState>()
        .Operation("SetSpeed", &Animator::SetSpeed);
}

void Animator::Source::Read(const DataNode& node, const Reader& reader) {
    const DataNode& document = node.IsMap() ? node : World::Current().Data().Document(node, ".animator.yaml");
    targets.clear();
    calls.clear();
    try {
        // The machine is constant, so copies of a Source can share it. Targets and calls belong to
        // the single Source, and Remap changes just those.
        machine = std::make_shared<const StateMachine>(StateMachine::Read(document, reader, targets, calls));
    } catch (const DataError& error) {
        // A file that many objects use may be at fault for only one of them.
        throw node.IsMap() ? error : DataError(fmt::format("{} (as used at {})", error.what(), node.Place()));
    }
}

void Animator::Source::Remap(const Remapping& remapping) {
    DataType<decltype(targets)>::Remap(targets, remapping);
    DataType<decltype(calls)>::Remap(calls, remapping);
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorParameter> kNone;
    return _source.machine ? _source.machine->parameters : kNone;
}

std::vector<const AnimatorState*> Animator::ReportedStates() const {
    std::vector<const AnimatorState*> states;
    if (_source.machine) {
        for (const StateMachine::Layer& layer : _source.machine->layers) {
            for (const StateMachine::State& state : layer.states) {
                if (!state.silent) {
                    states.push_back(&state);
                }
            }
        }
    }
    return states;
}

void Animator::Set(std::string_view name, double value) {
    // As from an event that data wires to a setter, and that carries no name this time.
    if (name.empty()) {
        return;
    }
    SetAt(RequireIndex(name), value);
}

double Animator::Get(std::string_view name) const {
    return GetAt(RequireIndex(name));
}

void Animator::SetAt(int index, double value) {
    if (Prepare()) {
        _values[index] = value;
    }
}

double Animator::GetAt(int index) const {
    // The values are empty until Prepare has run, and this const method cannot run it, so the
    // initial value answers until then.
    return _values.empty() ? Parameters()[index].initial : _values[index];
}

AnimatorValue<bool> Animator::Bool(std::string_view name) {
    constexpr ParameterType kType = ParameterType::Bool;
    return {*this, RequireIndex(name, &kType)};
}

AnimatorValue<int> Animator::Int(std::string_view name) {
    constexpr ParameterType kType = ParameterType::Int;
    return {*this, RequireIndex(name, &kType)};
}

AnimatorValue<float> Animator::Float(std::string_view name) {
    constexpr ParameterType kType = ParameterType::Float;
    return {*this, RequireIndex(name, &kType)};
}

AnimatorTrigger Animator::Trigger(std::string_view name) {
    constexpr ParameterType kType = ParameterType::Trigger;
    return AnimatorTrigger({*this, RequireIndex(name, &kType)});
}

void Animator::RequireParameter(const DataName& name) const {
    std::vector<std::string_view> known;
    std::ranges::transform(Parameters(), std::back_inserter(known), &AnimatorParameter::name);
    name.Require(known, "a parameter of its animator");
}

void Animator::RequireState(const DataName& name) const {
    std::vector<std::string_view> known;
    if (_source.machine) {
        for (const StateMachine::Layer& layer : _source.machine->layers) {
            std::ranges::transform(layer.states, std::back_inserter(known), &AnimatorState::name);
        }
    }
    name.Require(known, "a state of its animator");
}

// Returns a valid index or throws. A null type accepts a parameter of whatever type; the typed
// accessors pass theirs, so a wrong type is found at lookup.
int Animator::RequireIndex(std::string_view name, const ParameterType* type) const {
    const int index = _source.machine ? _source.machine->FindParameter(name) : -1;
    if (index < 0) {
        std::vector<std::string_view> known;
        std::ranges::transform(Parameters(), std::back_inserter(known), &AnimatorParameter::name);
        FailName(fmt::format("has no parameter '{}'{}", name, DidYouMean(known, name)));
    }
    if (type && Parameters()[index].type != *type) {
        FailName(fmt::format("has '{}' as {}, not as {}", name, ToLower(EnumName(Parameters()[index].type)),
                             ToLower(EnumName(*type))));
    }
    return index;
}

// Expects a machine and a valid layer; the callers check both first.
int Animator::RequireStateIndex(std::string_view name, int layer) const {
    const int index = _source.machine->layers[layer].FindState(name);
    if (index < 0) {
        std::vector<std::string_view> known;
        std::ranges::transform(_source.machine->layers[layer].states, std::back_inserter(known), &AnimatorState::name);
        FailName(fmt::format("has no state '{}' in layer {}{}", name, layer, DidYouMean(known, name)));
    }
    return index;
}

void Animator::FailName(std::string_view fault) const {
    throw std::invalid_argument(fmt::format("the animator of {} {}", Owner().DebugName(), fault));
}

const AnimatorState& Animator::CurrentState(int layer) const {
    static const AnimatorState kNone;
    if (!_source.machine || layer < 0 || layer >= std::ssize(_source.machine->layers)) {
        return kNone;
    }
    // Before the playheads exist, a valid layer reports its first state, which is where Rewind
    // puts it.
    return _source.machine->layers[layer].states[HasLayer(layer) ? _playheads[layer].state : 0];
}

void Animator::RequireLayer(int layer) const {
    if (!_source.machine || layer < 0 || layer >= std::ssize(_source.machine->layers)) {
        FailName(fmt::format("has no layer {}", layer));
    }
}

const AnimatorState& Animator::State(std::string_view name, int layer) const {
    RequireLayer(layer);
    return _source.machine->layers[layer].states[RequireStateIndex(name, layer)];
}

std::string_view Animator::Tag(std::string_view tag, int layer) const {
    RequireLayer(layer);
    std::vector<std::string_view> known;
    for (const StateMachine::State& state : _source.machine->layers[layer].states) {
        if (state.tag == tag) {
            // Hands back the machine's own text, not the caller's, which may be gone sooner.
            return state.tag;
        }
        known.push_back(state.tag);
    }
    FailName(fmt::format("has no state tagged '{}' in layer {}{}", tag, layer, DidYouMean(known, tag)));
}

float Animator::NormalizedTime(int layer) const {
    return HasLayer(layer) ? _playheads[layer].time : 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (Prepare() && HasLayer(layer)) {
        // Only a request: the next Step carries it out, and a later Play before then replaces it.
        // The comparison below turns a negative or NaN time into 0.
        _playheads[layer].nextState = RequireStateIndex(state, layer);
        _playheads[layer].nextTime = normalizedTime > 0 ? normalizedTime : 0;
    }
}

float Animator::LayerWeight(int layer) const {
    return HasLayer(layer) ? _playheads[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Prepare() && HasLayer(layer)) {
        // Rewind leaves the weight alone, so one set by code outlasts the object's deactivation.
        _playheads[layer].weight = Clamp01(weight);
        _poseChanged = true;
    }
}

// Code may use an animator before its object is first active.
bool Animator::Prepare() {
    // Creates the playheads once, with the weights from the data. False means that there is no
    // layer to play, and callers then do nothing.
    if (_source.machine && _playheads.empty()) {
        for (const StateMachine::Layer& layer : _source.machine->layers) {
            _playheads.emplace_back().weight = layer.weight;
        }
        Rewind();
    }
    return !_playheads.empty();
}

void Animator::Rewind() {
    // Tells an evaluation under way that its playheads have started over. No exit is reported, and
    // the rest of each playhead is filled in by Begin when a state is next begun.
    ++_run;
    _values.clear();
    for (const AnimatorParameter& parameter : Parameters()) {
        _values.push_back(parameter.initial);
    }
    for (Playhead& playhead : _playheads) {
        playhead.state = 0;
        playhead.time = 0;
        playhead.nextState = -1;
        playhead.entered = false;
    }
}

void Animator::WhenEnabled() {
    if (!Prepare()) {
        return;
    }
    const std::vector<Property>& properties = _source.machine->properties;
    // Goes on from the values already held, so they are read at the first enabling only; later the
    // properties may hold the animator's own poses. Properties that cannot be read get a zero,
    // which keeps the indices in step with the machine's.
    for (size_t i = _restValues.size(); i < properties.size(); ++i) {
        const bool readable = properties[i].Blends() && _source.targets[i];
        _restValues.push_back(readable ? properties[i].Get(*_source.targets[i]) : Vec4(0));
    }
    Use<AnimationSystem>().Add(*this);
}

void Animator::WhenDisabled() {
    // Disabling only the component is a pause.
    if (IsEnabled()) {
        Rewind();
    }
}

void Animator::Evaluate() {
    if (!_hadFirstFrame) {
        // Enabled during this phase: nobody is listening yet, but it must not be drawn without its pose, nor in a first
        // state that its parameters already lead out of. The next evaluation enters and leaves those states as ever.
        for (size_t layer = 0; layer < _playheads.size(); ++layer) {
            // Begin, unlike Enter, reports nothing and leaves entered false, so the next Step
            // still enters the first state properly.
            Begin(layer, 0, 0);
            // At most as many moves as the layer has states, so conditions that lead in a circle
            // cannot hang the loop.
            for (size_t steps = _source.machine->layers[layer].states.size(); steps > 0; --steps) {
                const Transition* due =
                    DueTransition(_source.machine->layers[layer], _playheads[layer].state, _values, false);
                // A transition with triggers waits for the next evaluation, which uses them up.
                if (!due || !due->triggers.empty()) {
                    break;
                }
                // Applied before moving on, since Begin reads the properties' present values as
                // the start of the next state's blend.
                PoseLayer(layer);
                Begin(layer, due->target, 0);
            }
        }
        Pose();
        return;
    }

    // Every layer sees the same triggers, and what a handler sets waits for the next evaluation.
    _valuesAtStart = _values;
    // A handler may deactivate the object in the middle of a pass. Rewind then changes _run, and
    // the remaining layers and passes are skipped.
    const unsigned run = _run;
    for (size_t layer = 0; layer < _playheads.size() && run == _run; ++layer) {
        Step(layer);
    }
    // Time moves after the transitions, so a state that reaches its end here is posed at its end
    // before the next evaluation can leave it as played out.
    for (size_t layer = 0; layer < _playheads.size() && run == _run; ++layer) {
        Advance(layer);
    }
    if (_poseChanged && run == _run) {
        Pose();
    }
    // Last, so that handlers find the pose of the time that was reached.
    for (size_t layer = 0; layer < _playheads.size() && run == _run; ++layer) {
        FireEvents(layer);
    }
}

void Animator::Step(size_t layer) {
    Playhead& playhead = _playheads[layer];
    // The request is cleared before handlers run, so a Play from one of them is kept for the next
    // evaluation. Asking for the current state only moves its time, with no exit or entry
    // reported. Either way, no transition is tried this time.
    if (const int asked = std::exchange(playhead.nextState, -1); asked >= 0) {
        if (playhead.entered && asked == playhead.state) {
            Seek(layer, playhead.nextTime);
        } else {
            Enter(layer, asked, playhead.nextTime);
        }
        return;
    }
    if (!playhead.entered) {
        // The first state's pose is what a transition that is due at once sets out from.
        Enter(layer, 0, 0);
        // Still false if a handler of the entry rewound the animator.
        if (playhead.entered) {
            PoseLayer(layer);
        }
    }
    // At speed 0 the transitions stand still too, though Play, handled above, still works.
    if (playhead.entered && _speed != 0) {
        TakeTransition(layer);
    }
}

void Animator::TakeTransition(size_t layer) {
    const Playhead& playhead = _playheads[layer];
    const StateMachine::Layer& states = _source.machine->layers[layer];
    // Tests the values from the start of the evaluation, so two layers can answer one trigger even
    // though the first has already cleared it. A looping state counts as played out once its first
    // lap is over.
    if (const Transition* due = DueTransition(states, playhead.state, _valuesAtStart, playhead.time >= 1)) {
        for (const int trigger : due->triggers) {
            // Cleared before Enter, so a handler that sets the trigger again has it kept for the
            // next evaluation.
            _values[trigger] = 0;
        }
        Enter(layer, due->target, 0);
    }
}

void Animator::Enter(size_t layer, int state, float time) {
    const unsigned run = _run;
    const std::vector<StateMachine::State>& states = _source.machine->layers[layer].states;
    const auto report = [&](const StateMachine::State& reported, int calls, const Event<const AnimatorState&>& event) {
        // A negative index means that the data wires no calls. Silent states still make their
        // wired calls; only the event for code is held back.
        if (calls >= 0) {
            _source.calls[calls].Invoke();
        }
        if (!reported.silent) {
            event.Raise(reported);
        }
    };

    Playhead& playhead = _playheads[layer];
    if (playhead.entered) {
        report(states[playhead.state], states[playhead.state].exitCalls, StateExited);
    }
    // A handler of the exit may have rewound the animator; the new state is then not entered.
    if (run == _run) {
        Begin(layer, state, time);
        // Set before the report, so that a rewind by a handler of the entry is not overwritten.
        playhead.entered = true;
        report(states[state], states[state].enterCalls, StateEntered);
    }
}

void Animator::Begin(size_t layer, int state, float time) {
    Playhead& playhead = _playheads[layer];
    playhead.state = state;
    playhead.from.clear();
    for (const StateMachine::Track& track : StateOf(*_source.machine, layer, state).tracks) {
        const Property& property = _source.machine->properties[track.property];
        Tracked* target = _source.targets[track.property].Get();
        // One entry for each track, in track order, as PoseLayer looks them up by track. A target
        // that is gone, or a property that does not blend, gets a zero to keep the place.
        playhead.from.push_back(target && property.Blends() ? property.Get(*target) : Vec4(0));
    }
    Seek(layer, time);
}

void Animator::Seek(size_t layer, float time) {
    Playhead& playhead = _playheads[layer];
    playhead.time = time;
    // From the start, -1 lets an event at 0 fire. From 0.5, the events up to and including 0.5
    // count as past.
    playhead.firedUntil = time > 0 ? time : -1;
    // Forgets which keys were applied, so properties that jump are set again even if the key is
    // the same.
    playhead.shownKeys.assign(playhead.from.size(), -1);
    _poseChanged = true;
}

void Animator::Advance(size_t layer) {
    Playhead& playhead = _playheads[layer];
    const StateMachine::State& state = StateOf(*_source.machine, layer, playhead.state);
    const float seconds = (_realTime ? Time::RealDelta() : Time::Delta()) * _speed;
    // Time is counted in lengths of the state: half a second of a two second state adds 0.25. A
    // state without length is at its end at once, and a negative speed stops at 0.
    const float time = state.seconds > 0 ? std::max(playhead.time + seconds / state.seconds, 0.0f) : 1;
    // A looping state counts on past 1, so 2.3 is in its third lap; FireEvents needs the laps.
    // Others stop at 1.
    const float before = std::exchange(playhead.time, state.loop ? time : std::min(time, 1.0f));
    _poseChanged = _poseChanged || playhead.time != before;
}

void Animator::FireEvents(size_t layer) {
    Playhead& playhead = _playheads[layer];
    const StateMachine::State& state = StateOf(*_source.machine, layer, playhead.state);
    const float until = playhead.time;
    // Moved on before the calls, so a handler that throws is not called again for the same
    // stretch.
    const float after = std::exchange(playhead.firedUntil, until);
    for (const StateMachine::ClipEvent& event : state.events) {
        if (IsDue(event.time, after, until, state.loop)) {
            _source.calls[event.calls].Invoke();
        }
    }
}

void Animator::Pose() {
    // Cleared first, so a change made while posing is kept for the next evaluation.
    _poseChanged = false;
    const unsigned run = _run;
    // From the lowest layer up, since a layer of partial weight blends over what those below have
    // just set.
    for (size_t layer = 0; layer < _playheads.size() && run == _run; ++layer) {
        PoseLayer(layer);
    }
}

void Animator::PoseLayer(size_t layer) {
    constexpr float kLeastWeightToJump = 0.5f;
    Playhead& playhead = _playheads[layer];
    const StateMachine::State& state = StateOf(*_source.machine, layer, playhead.state);
    // Folds a looping time of 2.3 to 0.3; a state without length shows its end.
    const float time = state.seconds == 0 ? 1 : state.loop ? Repeat(playhead.time, 1) : playhead.time;

    for (size_t i = 0; i < state.tracks.size(); ++i) {
        const StateMachine::Track& track = state.tracks[i];
        const Property& property = _source.machine->properties[track.property];
        Tracked* target = _source.targets[track.property].Get();
        if (!target) {
            continue;
        }
        if (property.Blends()) {
            const Vec4 rest = _restValues[track.property];
            Vec4 value = track.Sample(time, state.ease, playhead.from[i], rest);
            // Below full weight the value is mixed with what a lower layer set, or else with the
            // rest value. At weight 0.25, a base of 10 and a value of 20 give 12.5. Mixing with
            // the current value when no lower layer drives it would creep towards 20 with each
            // pose.
            if (playhead.weight < 1) {
                value =
                    Lerp(IsDrivenBelow(layer, track.property) ? property.Get(*target) : rest, value, playhead.weight);
            }
            property.Set(*target, value);
        } else if (const int key = track.KeyAt(time); key >= 0 && playhead.weight >= kLeastWeightToJump &&
                                                      std::exchange(playhead.shownKeys[i], key) != key) {
            // Values that cannot blend are set once for each key reached, and only from half
            // weight up. The key is marked as shown after the weight test, so one held back by a
            // low weight is applied when the weight rises.
            property.Set(*target, track.keys[key].node, Reader{&Owner(), &Owner()});
        }
    }
}

bool Animator::IsDrivenBelow(size_t layer, size_t property) const {
    for (size_t below = 0; below < layer; ++below) {
        // Looks at the states that the lower layers are in now, so the answer can change with
        // their transitions.
        if (StateOf(*_source.machine, below, _playheads[below].state).Drives(property)) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
