#pragma once

#include "robot/connection/interaction/active_toy_criteria.h"

namespace ZorvikVune::RamExtensions {

// Gives the active robot its everyday look: the user's colour, and no aim light.
class DisableAimLightAndRestoreUserBodyLightBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DisableAimLightAndRestoreUserBodyLightBehaviour>& schema);

    void DisableAimLightAndRestoreUserBodyLight();

private:
    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToyCriteria;
};

}  // namespace ZorvikVune::RamExtensions
