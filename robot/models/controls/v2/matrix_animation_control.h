#pragma once

#include <cstdint>
#include <queue>

#include "robot/link/toys/toy.h"
#include "robot/models/controls/matrix_animation_control.h"

namespace Zorvik::Controls::v2 {

// Sends each animation's frames and then its description. Acknowledgements are matched to them by their order alone.
class MatrixAnimationControl final : public IMatrixAnimationControl, public Engine::Tracked {
public:
    // Throws if the robot has no frame player.
    explicit MatrixAnimationControl(Toys::IToy& toy);

    void SaveMatrixAnimation(const std::vector<MatrixAnimations::Animation>& animations) override;

    // Stops listening for the robot's acknowledgements.
    void Destroy();

private:
    void SaveFrame(std::uint16_t slot, const MatrixAnimations::Frame& frame);
    void SaveAnimation(std::uint8_t slot, const MatrixAnimations::Animation& animation,
                       const std::vector<std::uint16_t>& frameSlots);
    void HandleAnimationSaved();
    void HandleFrameSaved();

    Toys::IToy& _toy;
    std::queue<std::uint8_t> _pendingSavedAnimationIndices;
    std::queue<int> _pendingSavedFrameIndices;
};

}  // namespace Zorvik::Controls::v2
