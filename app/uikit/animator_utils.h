#pragma once

#include <vector>

#include "app/uikit/animator_state_broadcaster.h"

// For tools that fill in bindings.
namespace UiTrellon::Utilities::AnimatorUtils {

// Each parameter with its initial value. None for no animator.
inline std::vector<SerializableAnimatorControllerParameter> GetSerializableParameters(
    const Engine::Animator* animator) {
    std::vector<SerializableAnimatorControllerParameter> parameters;
    if (animator) {
        for (const auto& [name, type, initial] : animator->Parameters()) {
            parameters.push_back({name, type, static_cast<int>(initial), static_cast<float>(initial), initial != 0});
        }
    }
    return parameters;
}

// A reference to each state whose entries the animator reports. None for no animator.
inline std::vector<SerializableStateReference> GetStateReferences(const Engine::Animator* animator) {
    std::vector<SerializableStateReference> references;
    if (animator) {
        for (const Engine::AnimatorState* state : animator->ReportedStates()) {
            references.push_back({state->name, state->layer});
        }
    }
    return references;
}

}  // namespace UiTrellon::Utilities::AnimatorUtils
