#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/message.h"

namespace Engine {

struct StateMachine;
class Animator;

enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
ENUM_NAMES(ParameterType, Float, Int, Bool, Trigger);

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    double initial = 0;
};

// What others may know of a state. It lives as long as its animator.
struct AnimatorState {
    std::string name;
    std::string tag;
    int layer = 0;

    // The state in which its layer starts.
    bool isFirst = false;
};

// A parameter of one animator, found by its name once (Animator::Bool and its kin). A name that the animator's file
// does not give, or gives for a parameter of another type, fails where the handle is made. One made empty, or whose
// animator is gone, does nothing and reads as zero.
template <class T>
class AnimatorValue {
public:
    AnimatorValue() = default;

    void Set(T value) const;
    T Get() const;

private:
    friend class Animator;
    AnimatorValue(Animator& animator, int index);

    Ref<Animator> _animator;
    int _index = -1;
};

// A trigger stays set until a transition uses it.
class AnimatorTrigger {
public:
    AnimatorTrigger() = default;

    void Set() const { _value.Set(true); }
    void Reset() const { _value.Set(false); }
    bool IsSet() const { return _value.Get(); }

private:
    friend class Animator;
    explicit AnimatorTrigger(AnimatorValue<bool> value) : _value(value) {}

    AnimatorValue<bool> _value;
};

// Runs the states of an .animator.yaml file (see docs/animators.md), which pose its object and those below it.
//
// A parameter reads back at once; states change at the next evaluation, one step a layer. A parameter or state is
// named as the file names it: any other name is a fault where it is written (see docs/architecture.md, Names), and
// throws. Setting the empty name sets nothing. Deactivating the object takes the animator back to its first states and
// initial parameters. One that is switched on while the animators run is drawn in the state to which its parameters
// lead at once.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    // Handles to parameters, for code that sets one more than once.
    AnimatorValue<bool> Bool(std::string_view name);
    AnimatorValue<int> Int(std::string_view name);
    AnimatorValue<float> Float(std::string_view name);
    AnimatorTrigger Trigger(std::string_view name);

    // For the check of data that names a parameter or state of this animator (Component::WhenRead).
    void RequireParameter(const DataName& name) const;
    void RequireState(const DataName& name) const;

    void SetBool(std::string_view name, bool value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    bool GetBool(std::string_view name) const { return Get(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(Get(name)); }
    float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }
    void SetBoolTrue(std::string_view name) { Set(name, 1); }
    void SetBoolFalse(std::string_view name) { Set(name, 0); }

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(name, 1); }
    void ResetTrigger(std::string_view name) { Set(name, 0); }

    const std::vector<AnimatorParameter>& Parameters() const;

    // Those whose entries and exits are reported, layer by layer. None before the animator has its file.
    std::vector<const AnimatorState*> ReportedStates() const;

    // Before the first evaluation this is the layer's first state.
    const AnimatorState& CurrentState(int layer = 0) const;

    // A state of the layer, found by its name once, for code that waits for it. A state that the layer does not have
    // throws, as a misspelt name would.
    const AnimatorState& State(std::string_view name, int layer = 0) const;

    // Whether the layer is in the state, which is checked as State checks it.
    bool IsInState(std::string_view name, int layer = 0) const { return &State(name, layer) == &CurrentState(layer); }

    // A tag of a state of the layer, as a state without one has its name, found once for code that compares the tags
    // of states with it. A tag that no state of the layer has throws, as a misspelt name would.
    std::string_view Tag(std::string_view tag, int layer = 0) const;

    // Whether the layer's current state has the tag, which is checked as Tag checks it.
    bool IsTagged(std::string_view tag, int layer = 0) const { return CurrentState(layer).tag == Tag(tag, layer); }

    // 0 at the state's start and 1 at its end; a loop counts on.
    float NormalizedTime(int layer = 0) const;

    // At the next evaluation. If the state is the current one only its time changes, and nothing is reported.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    // At 0 the pose is held and no transition is taken.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // The exit is reported before the entry. Silent states are not reported.
    Event<const AnimatorState&> StateEntered;
    Event<const AnimatorState&> StateExited;

private:
    friend class AnimationSystem;

    // The shared states, and what they drive and call in this copy of the object.
    struct Source {
        void Read(const DataNode& node, const Reader& reader);
        void Remap(const Remapping& remapping);

        std::shared_ptr<const StateMachine> machine;
        std::vector<Ref<Tracked>> targets;
        std::vector<WiredCalls> calls;
    };

    struct Playhead {
        int state = 0;
        bool entered = false;
        float weight = 1;
        float time = 0;

        // Clip events up to here have been fired.
        float firedUntil = -1;

        // What Play has asked for.
        int nextState = -1;
        float nextTime = 0;

        // For each track of the state, the property's value when the state was entered.
        std::vector<Vec4> from;

        // For each track that jumps, the key that was last written.
        std::vector<int> shownKeys;
    };

    void WhenEnabled() override;
    void FirstFrame() override { _hadFirstFrame = true; }
    void WhenDisabled() override;

    template <class T>
    friend class AnimatorValue;

    void PlayFromStart(std::string_view state) { Play(state); }
    void Set(std::string_view name, double value);
    double Get(std::string_view name) const;
    void SetAt(int index, double value);
    double GetAt(int index) const;
    int RequireIndex(std::string_view name, const ParameterType* type = nullptr) const;
    void RequireLayer(int layer) const;
    int RequireStateIndex(std::string_view name, int layer) const;
    [[noreturn]] void FailName(std::string_view fault) const;
    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(_playheads); }
    bool Prepare();
    void Rewind();

    void Evaluate();
    void Step(size_t layer);
    void TakeTransition(size_t layer);
    void Enter(size_t layer, int state, float time);
    void Begin(size_t layer, int state, float time);
    void Seek(size_t layer, float time);
    void Advance(size_t layer);
    void FireEvents(size_t layer);
    void Pose();
    void PoseLayer(size_t layer);
    bool IsDrivenBelow(size_t layer, size_t property) const;

    Source _source;
    float _speed = 1;
    bool _realTime = false;

    std::vector<double> _values;
    std::vector<double> _valuesAtStart;
    std::vector<Playhead> _playheads;
    std::vector<Vec4> _restValues;
    bool _hadFirstFrame = false;
    bool _listed = false;
    bool _poseChanged = false;

    // Counts rewinds, so that an evaluation can tell that a handler has cut it short.
    unsigned _run = 0;
};

template <class T>
AnimatorValue<T>::AnimatorValue(Animator& animator, int index) : _animator(&animator), _index(index) {}

template <class T>
void AnimatorValue<T>::Set(T value) const {
    if (_animator) {
        _animator->SetAt(_index, static_cast<double>(value));
    }
}

template <class T>
T AnimatorValue<T>::Get() const {
    if constexpr (std::is_same_v<T, bool>) {
        return _animator && _animator->GetAt(_index) != 0;
    } else {
        return _animator ? static_cast<T>(_animator->GetAt(_index)) : T{};
    }
}

}  // namespace Engine
