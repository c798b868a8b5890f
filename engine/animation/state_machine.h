#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/property.h"
#include "engine/core/comparison.h"

namespace Engine {

// An animator's file as it has been read. All copies of an object share it; what differs between them (the things that
// properties belong to, and the calls) is kept beside it and found by index.
struct StateMachine {
    struct Key {
        float time = 0;
        bool isRest = false;
        Vec4 value{0};

        // For a property that jumps.
        DataNode node;
    };

    struct Track {
        enum class Mode { Absolute, Add, Multiply };

        // `from` stands in for a missing key at 0.
        Vec4 Sample(float time, const Curve& ease, Vec4 from, Vec4 rest) const;

        // The last key that is not after the time, or -1.
        int KeyAt(float time) const;

        size_t property = 0;
        Mode mode = Mode::Absolute;
        std::vector<Key> keys;
    };

    // With no parameter it asks whether the state has played out, which counts as 1.
    struct Test {
        int parameter = -1;
        Comparison comparison = Comparison::NotEqualTo;
        double value = 0;
    };

    // All of its tests have to hold; an `or` in the file makes several transitions.
    struct Transition {
        int target = 0;
        std::vector<Test> tests;
        std::vector<int> triggers;
    };

    struct ClipEvent {
        float time = 0;
        size_t calls = 0;
    };

    struct State : AnimatorState {
        bool Drives(size_t property) const;

        float seconds = 0;
        bool loop = false;
        bool silent = false;
        Curve ease;
        std::vector<Track> tracks;
        std::vector<ClipEvent> events;
        std::vector<Transition> transitions;
        int enterCalls = -1;
        int exitCalls = -1;
    };

    struct Layer {
        int FindState(std::string_view name) const;

        std::vector<State> states;
        std::vector<Transition> fromAnyState;
        float weight = 1;
    };

    // Fills `targets` with one entry for each property.
    static StateMachine Read(const DataNode& document, const Reader& reader, std::vector<Ref<Tracked>>& targets,
                             std::vector<WiredCalls>& calls);

    int FindParameter(std::string_view name) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<Property> properties;
    std::vector<Layer> layers;
};

}  // namespace Engine
