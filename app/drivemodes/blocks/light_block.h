#pragma once

#include "app/drivemodes/blocks/block.h"

namespace DriveModes::BlockDrive {

// Colours the robot, and takes a second over it.
class LightBlock final : public Block {
public:
    static void Describe(Engine::Schema<LightBlock>& schema);

    Engine::Routine SendCommandsToToy(Zorvik::Toys::ToyPtr toy, std::shared_ptr<const Cancellation> run) override;
    void ShowLitIcon();

private:
    Engine::Color _color;
    Engine::Color _jexoPlusColor;
    float _minBrightness = 0;
    Engine::Ref<Engine::Object> _unlitIcon;
    Engine::Ref<Engine::Object> _litIcon;
};

}  // namespace DriveModes::BlockDrive
