#pragma once

#include "app/drivemodes/blocks/block.h"
#include "engine/ui/scroll_view.h"

namespace DriveModes::BlockDrive {

// Marks a free place of the timeline.
class AvailableSlot final : public Engine::Component {};

// The content of the timeline's scroll view. Its children are the program's blocks in order, then the free places, then
// one that is never used.
class TimelineLayoutController final : public Engine::Component {
public:
    static constexpr int kMaxBlocks = 16;

    static void Describe(Engine::Schema<TimelineLayoutController>& schema);

    std::vector<Block*> Blocks() const { return Owner().GetAllInChildren<Block>(); }
    bool TimelineFilled() const { return BlockCount() == kMaxBlocks; }

    // Tops the free places up and shows the beginning.
    void InitializeTimeline();
    void AddBlockToTimeline(const Engine::Object& source, bool isUserInitiated);

    // The block goes when it has animated out.
    void RemoveBlockFromTimeline(Engine::Object& block);
    void RemoveAllBlocks();

    // For a run: scrolling to the beginning and centring take the timeline to be without free places.
    void RemoveAvailableSlots();
    void ScrollTimelineToBeginning();
    void CenterTimelineOnBlock(int blockIndex);
    bool IsAutoScrolling() const { return _scroll.IsRunning(); }

    // Whether a placed block lies, wholly or in part, past the right edge of what the timeline shows.
    bool HasBlocksPastRightEdge() const;

    void ShowRemoveButtons();
    void HideRemoveButtons();
    void ResetExecutionFills();

    // While this is off, the end of a scroll does not let the user drag again.
    void ExternalSetIsScrollViewInteractive(bool interactive);

private:
    int BlockCount() const { return static_cast<int>(Blocks().size()); }
    float WidthOf(int items) const;
    float Pitch() const;
    float MaxScrollableWidth() const;
    void TopUpAvailableSlots();
    void UpdateContentWidth();
    void FinishRemoving(Engine::Object& block);
    void ShowNextAvailableSlot(float speed);
    void StartScroll(float target, float speed, float delay = 0);
    void StopScroll();
    Engine::Routine Scroll(float target, float speed, float delay);
    Engine::Routine CompleteNextFrame();
    void SetDraggable(bool draggable);

    Engine::Ref<Engine::Object> _availableSlotPrefab;

    // In lengths of the whole scrolling range a second.
    float _timelineSlowAutoScrollSpeed = 0;
    float _timelineFastAutoScrollSpeed = 0;
    float _populatingSavedProgramScrollSpeed = 0;
    float _timelineAutoScrollDelay = 0;

    Engine::WiredEvent<> _onUserAddedBlockToTimeline;
    Engine::WiredEvent<> _onUserAddedMovementBlockToTimeline;
    Engine::WiredEvent<> _onUserAddedLightBlockToTimeline;
    Engine::WiredEvent<> _onBlockRemovedFromTimeline;
    Engine::WiredEvent<> _onAllBlocksRemovedFromTimeline;
    Engine::WiredEvent<> _onTimelineFilled;
    Engine::WiredEvent<> _onAutoScrollCompleted;

    Engine::Ref<Engine::ScrollView> _scrollView;
    float _spacing = 0;
    float _viewportWidth = 0;
    Engine::RoutineHandle _scroll;
    bool _externallyLocked = false;
};

}  // namespace DriveModes::BlockDrive
