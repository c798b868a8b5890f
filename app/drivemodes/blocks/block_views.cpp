#include "app/drivemodes/blocks/block_views.h"

#include "app/drivemodes/blocks/light_block.h"
#include "app/uikit/animator_state_broadcaster.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace DriveModes::BlockDrive {

REGISTER_COMPONENT(BlockTimelineInitializer);
REGISTER_COMPONENT(DurationBasedImageFiller);

void BlockTimelineInitializer::Describe(Engine::Schema<BlockTimelineInitializer>& schema) {
    schema.Field("removeButton", &BlockTimelineInitializer::_removeButton)
        .Field("raycastTargetsToDisable", &BlockTimelineInitializer::_raycastTargetsToDisable);
}

void BlockTimelineInitializer::SetupForTimelineView() {
    Owner().Require<Engine::Button>().SetEnabled(false);
    for (const auto& target : _raycastTargetsToDisable) {
        target->Require<Engine::Graphic>().SetHitTarget(false);
    }
    ShowRemoveButton();
    if (auto* light = Owner().Get<LightBlock>()) {
        light->ShowLitIcon();
    }
    Owner().Require<UiTrellon::AnimatorStateBroadcasterBehaviour>().SetBoolTrue("on");
}

void DurationBasedImageFiller::Describe(Engine::Schema<DurationBasedImageFiller>& schema) {
    schema.Operation("StartFillForDuration", &DurationBasedImageFiller::StartFillForDuration)
        .Operation("Reset", &DurationBasedImageFiller::Reset);
}

void DurationBasedImageFiller::StartFillForDuration(float seconds) {
    StartRoutine(Fill(seconds));
}

void DurationBasedImageFiller::Reset() {
    StopAllRoutines();
    Owner().Require<Engine::Image>().SetFillAmount(0);
}

Engine::Routine DurationBasedImageFiller::Fill(float seconds) {
    auto& image = Owner().Require<Engine::Image>();
    while (image.FillAmount() < 1) {
        image.SetFillAmount(image.FillAmount() + Engine::Time::Delta() / seconds);
        co_await Engine::NextFrame();
    }
}

}  // namespace DriveModes::BlockDrive
