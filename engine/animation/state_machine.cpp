/*
 * Turns an animator document into a StateMachine and samples its tracks. A reader that serves one
 * call takes the parameters first, then the document itself as the first layer, then the entries
 * under `layers`. Conditions, transitions, tracks and calls refer to things by index, so what they
 * name has to be in place before them. Properties go into the machine while their targets go into
 * the caller's list, the two in step. For playing, KeyAt finds where a time falls among a track's
 * keys and Sample blends on from there.
 */
#include "engine/animation/state_machine.h"

#include "engine/core/text.h"

namespace Engine {
namespace {

using Machine = StateMachine;

// Of two items with the same name the first wins; -1 means that there is none.
template <class T>
int IndexOfName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
std::vector<std::string_view> NamesOf(const std::vector<T>& items) {
    std::vector<std::string_view> names;
    for (const T& item : items) {
        names.push_back(item.name);
    }
    return names;
}

// The empty node is static because a reference to its entries is handed out and has to outlive the
// call.
const std::vector<DataNode>& EntriesOf(const DataNode& node, std::string_view key) {
    static const DataNode kNothing;
    const DataNode* found = node.Find(key);
    return (found ? *found : kNothing).Entries();
}

// A missing key leaves the value untouched, which is how defaults, and what a layer sets for its
// states, come through.
template <class T>
void ReadOptional(T& value, const DataNode& node, std::string_view key) {
    if (const DataNode* found = node.Find(key)) {
        value = ReadData<T>(*found);
    }
}

float ReadTime(const DataNode& entry) {
    const std::optional<float> time = ParseNumber<float>(entry.Key());
    if (!time || *time < 0 || *time > 1) {
        // The code counts on Fail not returning: the time may be empty here, and it is
        // dereferenced below.
        entry.Fail(fmt::format("expected a time from 0 to 1, not '{}'", entry.Key()));
    }
    return *time;
}

class MachineReader {
public:
    MachineReader(const Reader& reader, std::vector<Ref<Tracked>>& targets, std::vector<WiredCalls>& calls)
        : _reader(reader), _targets(targets), _calls(calls) {}

    Machine Read(const DataNode& document) {
        document.AllowKeys({"parameters", "states", "any", "silent", "layers"});
        for (const DataNode& entry : EntriesOf(document, "parameters")) {
            _machine.parameters.push_back(ReadParameter(entry));
        }
        // The parameters have to be in by now, as transitions look them up by name. This first
        // layer keeps a weight of 1, since `weight` is not among the keys allowed above.
        ReadLayer(document);
        if (const DataNode* layers = document.Find("layers")) {
            for (const DataNode& layer : layers->Items()) {
                layer.AllowKeys({"states", "any", "silent", "weight"});
                ReadLayer(layer);
            }
        }
        return std::move(_machine);
    }

private:
    static AnimatorParameter ReadParameter(const DataNode& entry) {
        const std::string& text = entry.Text();
        if (text == "trigger") {
            return {entry.Key(), ParameterType::Trigger};
        }
        if (text == "true" || text == "false") {
            return {entry.Key(), ParameterType::Bool, static_cast<double>(entry.Bool())};
        }
        // The point decides the type: `2` makes an Int and `2.0` a Float.
        return {entry.Key(), Contains(text, ".") ? ParameterType::Float : ParameterType::Int, entry.Number()};
    }

    void ReadLayer(const DataNode& node) {
        const auto& entries = node.Require("states").Entries();
        if (entries.empty()) {
            node.Fail("expected at least one state");
        }
        Machine::Layer layer;
        ReadOptional(layer.weight, node, "weight");
        for (const DataNode& entry : entries) {
            Machine::State& state = layer.states.emplace_back();
            state.name = state.tag = entry.Key();
            // The layer is added at the end of this method, so the present count is the index that
            // it will get.
            state.layer = static_cast<int>(_machine.layers.size());
            state.isFirst = layer.states.size() == 1;
            // The layer's setting comes first; a state's own `silent` replaces it in ReadState.
            ReadOptional(state.silent, node, "silent");
        }
        // A second pass, because a transition may lead to a state further down, and FindState
        // needs all the names in place.
        for (size_t i = 0; i < entries.size(); ++i) {
            ReadState(layer.states[i], entries[i]);
            layer.states[i].transitions = ReadTransitions(EntriesOf(entries[i], "to"), layer);
        }
        layer.fromAnyState = ReadTransitions(EntriesOf(node, "any"), layer);
        _machine.layers.push_back(std::move(layer));
    }

    void ReadState(Machine::State& state, const DataNode& node) {
        node.AllowKeys({"tag", "seconds", "loop", "ease", "silent", "set", "events", "enter", "exit", "to"});
        state.ease = *Curve::Named("ease-in-out");
        ReadOptional(state.tag, node, "tag");
        ReadOptional(state.seconds, node, "seconds");
        ReadOptional(state.loop, node, "loop");
        ReadOptional(state.ease, node, "ease");
        ReadOptional(state.silent, node, "silent");
        // Zero seconds will do for a state that plays once, but a loop would have no length to
        // repeat.
        if (state.seconds < 0 || (state.loop && state.seconds == 0)) {
            node.Fail("expected `seconds` above 0");
        }
        for (const DataNode& entry : EntriesOf(node, "set")) {
            state.tracks.push_back(ReadTrack(entry));
        }
        for (const DataNode& entry : EntriesOf(node, "events")) {
            // ReadCalls gives -1 only for a null node, so the cast to an unsigned index holds
            // here.
            state.events.push_back({ReadTime(entry), static_cast<size_t>(ReadCalls(&entry))});
        }
        state.enterCalls = ReadCalls(node.Find("enter"));
        state.exitCalls = ReadCalls(node.Find("exit"));
    }

    int ReadCalls(const DataNode* node) {
        if (!node) {
            return -1;
        }
        _calls.emplace_back().Read(*node, _reader);
        return static_cast<int>(_calls.size()) - 1;
    }

    Machine::Track ReadTrack(const DataNode& node) {
        Machine::Track track;
        std::string_view name = node.Key();
        // The last character picks the mode: with a rest value of 3, a key of 2 gives 5 under `+`,
        // 6 under `*` and 2 with neither.
        if (name.ends_with('+') || name.ends_with('*')) {
            track.mode = name.back() == '+' ? Machine::Track::Mode::Add : Machine::Track::Mode::Multiply;
            name = Trim(name.substr(0, name.size() - 1));
        }
        const auto [property, target] = Property::Find(name, node, _reader);
        track.property = IndexOf(property, target);

        if (!node.IsMap()) {
            // A lone value becomes one key. At 1, a blending property moves towards it through the
            // whole state; at 0, a property that jumps has it from the start.
            track.keys.push_back(ReadKey(node, property.Blends() ? 1 : 0, property));
            return track;
        }
        for (const DataNode& entry : node.Entries()) {
            const float time = ReadTime(entry);
            // Strict order lets KeyAt stop at the first later key, and keeps the span between two
            // keys above zero for InverseLerp.
            if (!track.keys.empty() && time <= track.keys.back().time) {
                entry.Fail("keys have to be in order of time");
            }
            track.keys.push_back(ReadKey(entry, time, property));
        }
        return track;
    }

    Machine::Key ReadKey(const DataNode& node, float time, const Property& property) const {
        Machine::Key key;
        key.time = time;
        if (!property.Blends()) {
            property.Check(node, _reader);
            key.node = node;
        } else if (node.IsScalar() && node.Text() == "rest") {
            // Only marked, as the rest value is not known until Sample is given it.
            key.isRest = true;
        } else {
            key.value = property.ReadValue(node);
        }
        return key;
    }

    // Entry i of both lists belongs to the same property, so they have to grow together, and the
    // caller's list has to be empty when reading starts. Tracks that set the same property of the
    // same target share an index, also across states.
    size_t IndexOf(const Property& property, Tracked* target) {
        for (size_t i = 0; i < _targets.size(); ++i) {
            if (_targets[i] == target && _machine.properties[i] == property) {
                return i;
            }
        }
        _targets.emplace_back(target);
        _machine.properties.push_back(property);
        return _targets.size() - 1;
    }

    std::vector<Machine::Transition> ReadTransitions(const std::vector<DataNode>& entries,
                                                     const Machine::Layer& layer) const {
        std::vector<Machine::Transition> transitions;
        for (const DataNode& entry : entries) {
            const int target = layer.FindState(entry.Key());
            if (target < 0) {
                entry.Fail(fmt::format("there is no state '{}'{}", entry.Key(),
                                       DidYouMean(NamesOf(layer.states), entry.Key())));
            }
            // Splitting at `or` first makes `and` bind tighter: `a and b or not c` gives one
            // transition that tests a and b, and another that tests not c, both to the same state.
            for (const std::string& alternative : Split(ReplaceAll(entry.Text(), " or ", "|"), '|')) {
                Machine::Transition& transition = transitions.emplace_back();
                transition.target = target;
                for (const std::string& test : Split(ReplaceAll(alternative, " and ", "&"), '&')) {
                    AddTest(transition, Split(Trim(test), ' '), entry);
                }
            }
        }
        return transitions;
    }

    // "name", "not name" or "name > 2".
    void AddTest(Machine::Transition& transition, const std::vector<std::string>& words, const DataNode& at) const {
        Machine::Test test;
        // A bare name keeps the defaults of Test and asks for anything but 0; `not` asks for 0.
        const bool negated = words.size() == 2 && words[0] == "not";
        if (negated) {
            test.comparison = Comparison::EqualTo;
        } else if (words.size() == 3 && ComparisonOf(words[1]) && ParseNumber<double>(words[2])) {
            test.comparison = *ComparisonOf(words[1]);
            test.value = static_cast<float>(*ParseNumber<double>(words[2]));  // Parameters are set as floats.
        } else if (words.size() != 1) {
            at.Fail("expected conditions such as 'on', 'not on', 'level > 2' or 'end', joined by 'and' and 'or'");
        }
        const std::string& name = words[negated ? 1 : 0];
        // `end` leaves the parameter at -1, so `not end` asks whether the state is still playing.
        // The word is taken before any lookup, so a condition cannot reach a parameter of that
        // name.
        if (name != "end") {
            test.parameter = _machine.FindParameter(name);
            if (test.parameter < 0) {
                at.Fail(
                    fmt::format("there is no parameter '{}'{}", name, DidYouMean(NamesOf(_machine.parameters), name)));
            }
            // Lists the triggers that have to be set for this transition; one under `not` is unset
            // when it is taken, so it is left out.
            if (!negated && _machine.parameters[test.parameter].type == ParameterType::Trigger) {
                transition.triggers.push_back(test.parameter);
            }
        }
        transition.tests.push_back(test);
    }

    const Reader& _reader;
    std::vector<Ref<Tracked>>& _targets;
    std::vector<WiredCalls>& _calls;
    Machine _machine;
};

}  // namespace

StateMachine StateMachine::Read(const DataNode& document, const Reader& reader, std::vector<Ref<Tracked>>& targets,
                                std::vector<WiredCalls>& calls) {
    return MachineReader(reader, targets, calls).Read(document);
}

int StateMachine::FindParameter(std::string_view name) const {
    return IndexOfName(parameters, name);
}

int StateMachine::Layer::FindState(std::string_view name) const {
    return IndexOfName(states, name);
}

bool StateMachine::State::Drives(size_t property) const {
    return std::any_of(tracks.begin(), tracks.end(), [=](const Track& track) { return track.property == property; });
}

// With keys at 0, 0.5 and 1, a time of 0.5 gives 1: the first later key has index 2, and one is
// taken off. A track without keys gives -1.
int StateMachine::Track::KeyAt(float time) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    return static_cast<int>(next - keys.begin()) - 1;
}

Vec4 StateMachine::Track::Sample(float time, const Curve& ease, Vec4 from, Vec4 rest) const {
    const auto valueOf = [&](const Key& key) {
        if (key.isRest) {
            return rest;
        }
        return mode == Mode::Add ? rest + key.value : mode == Mode::Multiply ? rest * key.value : key.value;
    };
    const int last = KeyAt(time);
    const Vec4 lastValue = last < 0 ? from : valueOf(keys[last]);
    // After the last key its value holds. A track without keys ends here too, with `from`.
    if (last + 1 == std::ssize(keys)) {
        return lastValue;
    }
    const Key& next = keys[last + 1];
    // Between keys at 0.2 and 0.6, a time of 0.3 is a progress of 0.25. The ease runs anew over
    // each such span.
    const float progress = InverseLerp(last < 0 ? 0 : keys[last].time, next.time, time);
    return LerpUnclamped(lastValue, valueOf(next), ease.Evaluate(progress));
}

}  // namespace Engine
