/*
 * Sets the robot's lights to the block's colour and then holds the program for a fixed second. The
 * choice of lights depends on the model, and the block announces its start and its end around the
 * wait.
 */
#include "app/drivemodes/blocks/light_block.h"

#include "robot/connection/lights/robot_light_applicator.h"

namespace DriveModes::BlockDrive {
namespace {

using namespace ZorvikRam::ToyInteraction;

constexpr float kDurationSeconds = 1;

// A Jexo Plus gets its own colour on four lights; other models, or no robot, get the plain colour
// on the body alone.
LightColors LightsFor(const Zorvik::Toys::ToyPtr& toy, Engine::Color color, Engine::Color jexoPlusColor) {
    using enum LightPosition;
    if (toy && toy->ToyType() == Zorvik::Toys::ToyTypes::ZorvikJexoPlus) {
        return {{Body, jexoPlusColor}, {Front, jexoPlusColor}, {Back, jexoPlusColor}, {Display, jexoPlusColor}};
    }
    return {{Body, color}};
}

}  // namespace

REGISTER_COMPONENT(LightBlock);

void LightBlock::Describe(Engine::Schema<LightBlock>& schema) {
    schema.Base<Block>()
        .Field("color", &LightBlock::_color)
        .Field("jexoPlusColor", &LightBlock::_jexoPlusColor)
        .Field("minBrightness", &LightBlock::_minBrightness)
        .Field("unlitIcon", &LightBlock::_unlitIcon)
        .Field("litIcon", &LightBlock::_litIcon);
}

Engine::Routine LightBlock::SendCommandsToToy(Zorvik::Toys::ToyPtr toy, std::shared_ptr<const Cancellation> run) {
    // A block that is cancelled before it starts raises neither event.
    if (run->IsRequested) {
        co_return;
    }
    InvokeOnStartedExecuting(kDurationSeconds);
    RobotLightApplicatorSingleton::Instance()->SetLights(LightsFor(toy, _color, _jexoPlusColor), toy.get(), false,
                                                         _minBrightness);
    // The flag is not looked at again, so a stop during this second lets it run out.
    co_await Engine::RealSeconds(kDurationSeconds);
    InvokeOnFinishedExecuting();
}

void LightBlock::ShowLitIcon() {
    _unlitIcon->SetActive(false);
    _litIcon->SetActive(true);
}

}  // namespace DriveModes::BlockDrive
