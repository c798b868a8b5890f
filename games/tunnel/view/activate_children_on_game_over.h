#pragma once

#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// Hides its object's children until the game is over.
class ActivateChildrenOnGameOver final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ActivateChildrenOnGameOver>& schema);

private:
    void FirstFrame() override { SetChildrenActive(false); }
    void Events_GameOver() { SetChildrenActive(true); }
    void SetChildrenActive(bool active);
};

}  // namespace ZorvikVune::Games::Rivizaru
