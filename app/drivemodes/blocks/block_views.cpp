/*
 * Holds the visual side of blocks: turning a fresh palette copy into a timeline block, filling an
 * image while a block executes, and fading a hint while blocks lie out of view on the right. The
 * fill runs as a routine over many frames, whereas the hint is worked out anew after each frame.
 */
#include "app/drivemodes/blocks/block_views.h"

#include "app/drivemodes/blocks/light_block.h"
#include "app/drivemodes/blocks/timeline_layout_controller.h"
#include "app/uikit/animator_state_broadcaster.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace DriveModes::BlockDrive {

REGISTER_COMPONENT(BlockTimelineInitializer);
REGISTER_COMPONENT(DurationBasedImageFiller);
REGISTER_COMPONENT(LaterBlocksHint);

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
    // Only light blocks have a lit icon to switch to.
    if (auto* light = Owner().Get<LightBlock>()) {
        light->ShowLitIcon();
    }
    Owner().Require<UiTrellon::AnimatorStateBroadcasterBehaviour>().SetBoolTrue("on");
}

void DurationBasedImageFiller::Describe(Engine::Schema<DurationBasedImageFiller>& schema) {
    schema.Operation("StartFillForDuration", &DurationBasedImageFiller::StartFillForDuration)
        .Operation("Reset", &DurationBasedImageFiller::Reset);
}

// Goes on from the present fill, so an image that is already full needs a Reset first.
void DurationBasedImageFiller::StartFillForDuration(float seconds) {
    StartRoutine(Fill(seconds));
}

void DurationBasedImageFiller::Reset() {
    // A fill still under way would otherwise carry on from 0 in the next frame.
    StopAllRoutines();
    Owner().Require<Engine::Image>().SetFillAmount(0);
}

Engine::Routine DurationBasedImageFiller::Fill(float seconds) {
    auto& image = Owner().Require<Engine::Image>();
    while (image.FillAmount() < 1) {
        // Over 2 seconds, a frame of 0.02 adds 0.01, so an empty image is full after about 100
        // frames.
        image.SetFillAmount(image.FillAmount() + Engine::Time::Delta() / seconds);
        co_await Engine::NextFrame();
    }
}

void LaterBlocksHint::Describe(Engine::Schema<LaterBlocksHint>& schema) {
    schema.Field("timeline", &LaterBlocksHint::_timeline);
}

// As quick as the hint of earlier blocks.
void LaterBlocksHint::AfterFrame() {
    constexpr float kFadeSeconds = 0.2f;
    Engine::Group& group = Owner().Require<Engine::Group>();
    const float shown = _timeline->HasBlocksPastRightEdge() ? 1 : 0;
    // A frame of 0.02 seconds moves the alpha by 0.1, and a change of mind halfway fades back from
    // where it is.
    group.SetAlpha(Engine::MoveTowards(group.Alpha(), shown, Engine::Time::Delta() / kFadeSeconds));
}

}  // namespace DriveModes::BlockDrive
