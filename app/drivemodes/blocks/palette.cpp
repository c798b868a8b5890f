/*
 * Connects buttons and wired events to the timeline. The components share a base that holds the
 * reference to their timeline, and they expose operations for the scene to call: adding or
 * removing the block they sit on, dimming the palette, or passing on an event. Those that depend
 * on free room ask the timeline at the moment of the call and keep no state of their own about it.
 */
#include "app/drivemodes/blocks/timeline_layout_controller.h"
#include "app/uikit/animator_state_broadcaster.h"

// What joins the blocks that the user picks from to the timeline.
namespace DriveModes::BlockDrive {

// The base of components that work on one timeline.
class TimelineClient : public Engine::Component {
public:
    // Derived components pull this field in through Base, so each of them needs its timeline wired
    // in the scene.
    static void Describe(Engine::Schema<TimelineClient>& schema) {
        schema.Field("timelineLayoutController", &TimelineClient::_timelineLayoutController);
    }

protected:
    TimelineLayoutController& Timeline() const { return *_timelineLayoutController; }

private:
    Engine::Ref<TimelineLayoutController> _timelineLayoutController;
};

// On a palette block it adds a copy of the block; on that copy it removes it.
class BlockDriveUIControl final : public TimelineClient {
public:
    static void Describe(Engine::Schema<BlockDriveUIControl>& schema) {
        schema.Base<TimelineClient>()
            .Operation("AddBlockToTimeline", &BlockDriveUIControl::AddBlockToTimeline)
            .Operation("RemoveBlockFromTimeline", &BlockDriveUIControl::RemoveBlockFromTimeline);
    }

    // Passing true marks the addition as the user's, which raises the timeline's events for it and
    // picks the slower of its reasons to scroll.
    void AddBlockToTimeline() { Timeline().AddBlockToTimeline(Owner(), true); }
    void RemoveBlockFromTimeline() { Timeline().RemoveBlockFromTimeline(Owner()); }
};

// Dims the palette and brings it back; but not while the timeline is full.
class AvailableBlockButtonsEnabledSetter final : public TimelineClient {
public:
    using Self = AvailableBlockButtonsEnabledSetter;

    static void Describe(Engine::Schema<Self>& schema) {
        schema.Base<TimelineClient>()
            .Field("movementButtonsContainer", &Self::_movementButtonsContainer)
            .Field("lightButtonsContainer", &Self::_lightButtonsContainer)
            .Operation("SetAllBlockButtonsEnabled", &Self::SetAllBlockButtonsEnabled)
            .Operation("SetAllBlockButtonsDisabled", &Self::SetAllBlockButtonsDisabled);
    }

    void SetAllBlockButtonsEnabled() {
        // With a full timeline the call does nothing, so a palette that was dimmed before stays
        // dimmed.
        if (!Timeline().TimelineFilled()) {
            SetDisabled(false);
        }
    }

    // Needs no check, as dimming is right whether or not there is room.
    void SetAllBlockButtonsDisabled() { SetDisabled(true); }

private:
    void SetDisabled(bool disabled) {
        for (const auto& row : {_movementButtonsContainer, _lightButtonsContainer}) {
            // Buttons are found by their Block component, so other children of a row are left
            // alone.
            for (const Block* block : row->GetAllInChildren<Block>()) {
                block->Owner().Require<UiTrellon::AnimatorStateBroadcasterBehaviour>().SetBool("Disabled", disabled);
            }
        }
    }

    Engine::Ref<Engine::Object> _movementButtonsContainer;
    Engine::Ref<Engine::Object> _lightButtonsContainer;
};

// A gate for wired events: it passes the call on while the timeline has room, and swallows it when
// full.
class InvokeEventIfTimelineNotFilled final : public TimelineClient {
public:
    static void Describe(Engine::Schema<InvokeEventIfTimelineNotFilled>& schema) {
        schema.Base<TimelineClient>()
            .Field("onTimelineNotFilled", &InvokeEventIfTimelineNotFilled::_onTimelineNotFilled)
            .Operation("InvokeEvent", &InvokeEventIfTimelineNotFilled::InvokeEvent);
    }

    void InvokeEvent() {
        if (!Timeline().TimelineFilled()) {
            _onTimelineNotFilled.Invoke();
        }
    }

private:
    Engine::WiredEvent<> _onTimelineNotFilled;
};

REGISTER_COMPONENT(BlockDriveUIControl);
REGISTER_COMPONENT(AvailableBlockButtonsEnabledSetter);
REGISTER_COMPONENT(InvokeEventIfTimelineNotFilled);

}  // namespace DriveModes::BlockDrive
