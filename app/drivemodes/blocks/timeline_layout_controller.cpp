/*
 * Keeps the row of blocks, free slots and one last item, and scrolls it. Adding a block swaps it
 * for the first slot, and removing one lets it animate out before a new slot fills up the row.
 * Scroll positions are normalized from 0 to 1 over the scrollable width, so most of the arithmetic
 * turns item widths into fractions of it. One scroll runs at a time: a new one replaces the old,
 * and the user cannot drag while it moves. InitializeTimeline must run first, since it finds the
 * scroll view and the measures that the rest relies on.
 */
#include "app/drivemodes/blocks/timeline_layout_controller.h"

#include "app/drivemodes/blocks/block_views.h"
#include "app/drivemodes/blocks/movement_block.h"
#include "app/uikit/animator_state_broadcaster.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace DriveModes::BlockDrive {
namespace {

using Timeline = TimelineLayoutController;

constexpr float kItemSize = 158;
// The places for blocks plus one more child, which stays at the end of the row.
constexpr int kItemCount = Timeline::kMaxBlocks + 1;

// Destruction waits for the end of the frame, and the object has to leave the order of the children now.
void DetachAndDestroy(Engine::Object& item) {
    item.SetParent(nullptr);
    item.Destroy();
}

}  // namespace

REGISTER_COMPONENT(AvailableSlot);
REGISTER_COMPONENT(TimelineLayoutController);

void Timeline::Describe(Engine::Schema<Timeline>& schema) {
    schema.Field("availableSlotPrefab", &Timeline::_availableSlotPrefab)
        .Field("timelineSlowAutoScrollSpeed", &Timeline::_timelineSlowAutoScrollSpeed)
        .Field("timelineFastAutoScrollSpeed", &Timeline::_timelineFastAutoScrollSpeed)
        .Field("populatingSavedProgramScrollSpeed", &Timeline::_populatingSavedProgramScrollSpeed)
        .Field("timelineAutoScrollDelay", &Timeline::_timelineAutoScrollDelay)
        .Field("onUserAddedBlockToTimeline", &Timeline::_onUserAddedBlockToTimeline)
        .Field("onUserAddedMovementBlockToTimeline", &Timeline::_onUserAddedMovementBlockToTimeline)
        .Field("onUserAddedLightBlockToTimeline", &Timeline::_onUserAddedLightBlockToTimeline)
        .Field("onBlockRemovedFromTimeline", &Timeline::_onBlockRemovedFromTimeline)
        .Field("onAllBlocksRemovedFromTimeline", &Timeline::_onAllBlocksRemovedFromTimeline)
        .Field("onTimelineFilled", &Timeline::_onTimelineFilled)
        .Field("onAutoScrollCompleted", &Timeline::_onAutoScrollCompleted)
        .Operation("InitializeTimeline", &Timeline::InitializeTimeline)
        .Operation("RemoveAllBlocks", &Timeline::RemoveAllBlocks)
        .Operation("RemoveAvailableSlots", &Timeline::RemoveAvailableSlots)
        .Operation("ShowRemoveButtons", &Timeline::ShowRemoveButtons)
        .Operation("HideRemoveButtons", &Timeline::HideRemoveButtons)
        .Operation("ResetExecutionFills", &Timeline::ResetExecutionFills)
        .Operation("ExternalSetIsScrollViewInteractive", &Timeline::ExternalSetIsScrollViewInteractive);
}

void Timeline::InitializeTimeline() {
    if (const auto* layout = Owner().Get<Engine::Layout>()) {
        _spacing = layout->Spacing();
    }
    _scrollView = Owner().GetInParents<Engine::ScrollView>();
    _viewportWidth = _scrollView->ViewportSize().x;
    StopScroll();
    // Filling the row also sets the content's width, which the position below is relative to.
    TopUpAvailableSlots();
    _scrollView->SetNormalizedPosition(0);
}

void Timeline::AddBlockToTimeline(const Engine::Object& source, bool isUserInitiated) {
    const auto slots = Owner().GetAllInChildren<AvailableSlot>();
    if (slots.empty()) {
        Engine::Log::Warning("TimelineLayoutController.AddBlockToTimeline - No available slots exist.");
        return;
    }
    DetachAndDestroy(slots.front()->Owner());
    Engine::Object& block = Engine::Instantiate(source, &Owner());
    // The slots were counted before one was taken out, so this is the number of blocks so far:
    // with all places free the first block goes to index 0.
    block.SetSiblingIndex(kMaxBlocks - static_cast<int>(slots.size()));
    if (auto* rect = block.Get<Engine::Rect>()) {
        rect->SetSize(Engine::Vec2(kItemSize));
        // The copy starts at no size at all, and stays unseen until something scales it up.
        block.SetLocalScale(Engine::Vec3(0));
    }
    if (auto* initializer = block.Get<BlockTimelineInitializer>()) {
        initializer->SetupForTimelineView();
    }
    UpdateContentWidth();

    ShowNextAvailableSlot(isUserInitiated ? _timelineSlowAutoScrollSpeed : _populatingSavedProgramScrollSpeed);
    if (isUserInitiated) {
        _onUserAddedBlockToTimeline.Invoke();
        (block.Get<MovementBlock>() ? _onUserAddedMovementBlockToTimeline : _onUserAddedLightBlockToTimeline).Invoke();
    }
    if (TimelineFilled()) {
        _onTimelineFilled.Invoke();
    }
}

// Only starts the way out. The block stays a child, and counts as one, until its animation has
// left the "AnimateOut" state.
void Timeline::RemoveBlockFromTimeline(Engine::Object& block) {
    auto* broadcaster = block.Get<UiTrellon::AnimatorStateBroadcasterBehaviour>();
    if (!broadcaster) {
        return;
    }
    broadcaster->SetBoolFalse("on");
    broadcaster->AnimatorExitState.UnsubscribeAll(this);  // A second tap is not a second removal.
    broadcaster->AnimatorExitState.Subscribe(
        this, [this, animatedOut = broadcaster->State("AnimateOut")](const UiTrellon::AnimatorStateEventArgs& args) {
            // RemoveAllBlocks may have detached the block in the meantime, and then there is
            // nothing left to finish.
            if (args.State == animatedOut && args.Sender->Owner().Parent() == &Owner()) {
                FinishRemoving(args.Sender->Owner());
            }
        });
}

void Timeline::FinishRemoving(Engine::Object& block) {
    // Has to be read while the block is still in the row.
    const bool wasRightmost = block.SiblingIndex() == BlockCount() - 1;
    DetachAndDestroy(block);
    TopUpAvailableSlots();
    _onBlockRemovedFromTimeline.Invoke();
    if (BlockCount() == 0) {
        _onAllBlocksRemovedFromTimeline.Invoke();
    }
    if (wasRightmost) {
        // Moves back by the width of one item, as the end of the program has moved by that much.
        // The row is full again here, so the full scrollable width applies.
        const float target = _scrollView->NormalizedPosition() - Pitch() / MaxScrollableWidth();
        StartScroll(std::max(target, 0.0f), _timelineSlowAutoScrollSpeed);
    }
}

void Timeline::RemoveAllBlocks() {
    for (Block* block : Blocks()) {
        DetachAndDestroy(block->Owner());
    }
    // Puts slots back in the emptied places and returns to the start.
    InitializeTimeline();
}

void Timeline::RemoveAvailableSlots() {
    for (AvailableSlot* slot : Owner().GetAllInChildren<AvailableSlot>()) {
        DetachAndDestroy(slot->Owner());
    }
    UpdateContentWidth();
}

void Timeline::ScrollTimelineToBeginning() {
    // The width that counts here is that of the blocks and the last item, without free slots.
    const float range = WidthOf(BlockCount() + 1) - _viewportWidth;
    if (range > 0) {
        // Speeds are meant for the full row. A shorter one covers less ground per normalized unit,
        // so with half the range the speed doubles and the blocks pass equally fast on screen.
        StartScroll(0, _timelineFastAutoScrollSpeed * MaxScrollableWidth() / range);
    } else {
        StopScroll();
        _scrollView->SetNormalizedPosition(0);
    }
}

void Timeline::CenterTimelineOnBlock(int blockIndex) {
    const float range = WidthOf(BlockCount() + 1) - _viewportWidth;
    if (range > 0) {
        const float center = static_cast<float>(blockIndex) * Pitch() + kItemSize / 2;
        // Puts the block's middle in the middle of the view; the clamp keeps the first and last
        // blocks from scrolling past the ends.
        StartScroll(Engine::Clamp01((center - _viewportWidth / 2) / range),
                    _timelineSlowAutoScrollSpeed * MaxScrollableWidth() / range);
    } else {
        StopScroll();
        // Everything fits and nothing moves, yet listeners still get their completed event, a
        // frame later as after a scroll.
        _scroll = StartRoutine(CompleteNextFrame());
    }
}

void Timeline::ShowRemoveButtons() {
    std::ranges::for_each(Owner().GetAllInChildren<BlockTimelineInitializer>(),
                          &BlockTimelineInitializer::ShowRemoveButton);
}

void Timeline::HideRemoveButtons() {
    std::ranges::for_each(Owner().GetAllInChildren<BlockTimelineInitializer>(),
                          &BlockTimelineInitializer::HideRemoveButton);
}

void Timeline::ResetExecutionFills() {
    std::ranges::for_each(Owner().GetAllInChildren<DurationBasedImageFiller>(), &DurationBasedImageFiller::Reset);
}

void Timeline::ExternalSetIsScrollViewInteractive(bool interactive) {
    // Remembered so that the end of an automatic scroll does not hand the timeline back to the
    // user while other code has it locked.
    _externallyLocked = !interactive;
    _scrollView->SetInteractable(interactive);
}

bool Timeline::HasBlocksPastRightEdge() const {
    constexpr float kSliverUnits = 1;
    // The content moves left as it scrolls, so its negated position is how much is hidden on the
    // left.
    const float shownUpTo = -_scrollView->Content().AnchoredPosition().x + _scrollView->ViewportSize().x;
    // The tolerance of one unit keeps rounding from counting as a hidden block.
    return BlockCount() > 0 && WidthOf(BlockCount()) > shownUpTo + kSliverUnits;
}

float Timeline::WidthOf(int items) const {
    // There is no gap after the last item: with a spacing of 10, three items take 3 * 168 - 10 =
    // 494.
    return static_cast<float>(items) * Pitch() - _spacing;
}

float Timeline::Pitch() const {
    return kItemSize + _spacing;
}

float Timeline::MaxScrollableWidth() const {
    return WidthOf(kItemCount) - _viewportWidth;
}

void Timeline::TopUpAvailableSlots() {
    while (Owner().ChildCount() < kItemCount) {
        Engine::Object& slot = Engine::Instantiate(*_availableSlotPrefab, &Owner());
        // A new child is appended at the end, and this moves it one place forward to keep the last
        // item last.
        slot.SetSiblingIndex(Owner().ChildCount() - 2);
    }
    UpdateContentWidth();
}

void Timeline::UpdateContentWidth() {
    _scrollView->Content().SetWidth(WidthOf(Owner().ChildCount()));
}

// Scrolls as little as it takes to have both the newest block and the place after it in view.
void Timeline::ShowNextAvailableSlot(float speed) {
    const auto freePlaces = static_cast<float>(kMaxBlocks - BlockCount());
    // At this position the place after the newest block just touches the right edge of the view.
    const float lowest = Engine::Clamp01(1 - freePlaces * Pitch() / MaxScrollableWidth());
    // Here the newest block touches the left edge; scrolling any further would hide it.
    const float highest = Engine::Clamp01((kMaxBlocks - 1 - freePlaces) * Pitch() / MaxScrollableWidth());
    // Read before StopScroll ends the scroll in question. When blocks are added in quick
    // succession, the later ones follow without a fresh delay.
    const float delay = IsAutoScrolling() ? 0 : _timelineAutoScrollDelay;
    StopScroll();
    if (const float position = _scrollView->NormalizedPosition(); position < lowest || position > highest) {
        StartScroll(position < lowest ? lowest : highest, speed, delay);
    }
}

void Timeline::StartScroll(float target, float speed, float delay) {
    _scroll.Stop();
    _scroll = StartRoutine(Scroll(target, speed, delay));
}

// A scroll that is cut short must not leave the timeline locked.
void Timeline::StopScroll() {
    _scroll.Stop();
    SetDraggable(true);
}

Engine::Routine Timeline::Scroll(float target, float speed, float delay) {
    co_await Engine::NextFrame();
    SetDraggable(false);
    co_await Engine::Seconds(delay);
    for (float position = _scrollView->NormalizedPosition(); position != target;) {
        // Speed is in normalized units per second, so 0.5 moves 0.01 in a frame of 0.02.
        // MoveTowards lands exactly on the target, which is why the loop can compare for equality.
        position = Engine::MoveTowards(position, target, speed * Engine::Time::Delta());
        _scrollView->SetNormalizedPosition(position);
        if (position != target) {
            co_await Engine::NextFrame();
        }
    }
    // Comes before the event, as a listener may start the next scroll, which this would otherwise
    // stop.
    StopScroll();
    _onAutoScrollCompleted.Invoke();
}

Engine::Routine Timeline::CompleteNextFrame() {
    co_await Engine::NextFrame();
    _onAutoScrollCompleted.Invoke();
}

void Timeline::SetDraggable(bool draggable) {
    if (!_externallyLocked) {
        _scrollView->SetInteractable(draggable);
    }
}

}  // namespace DriveModes::BlockDrive
