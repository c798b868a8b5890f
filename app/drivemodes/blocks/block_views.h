#pragma once

#include "engine/scene/component.h"

namespace DriveModes::BlockDrive {

class TimelineLayoutController;

// Makes a copy of a palette block look and behave as a block of the program.
class BlockTimelineInitializer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BlockTimelineInitializer>& schema);

    void SetupForTimelineView();
    void ShowRemoveButton() { _removeButton->SetActive(true); }
    void HideRemoveButton() { _removeButton->SetActive(false); }

private:
    Engine::Ref<Engine::Object> _removeButton;
    std::vector<Engine::Ref<Engine::Object>> _raycastTargetsToDisable;
};

// Fills the image of its object over a time.
class DurationBasedImageFiller final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DurationBasedImageFiller>& schema);

    void StartFillForDuration(float seconds);
    void Reset();

private:
    Engine::Routine Fill(float seconds);
};

// Shows its object while blocks of the program lie past the right edge of the timeline, as a hint that the program goes
// on there. It fades in and out through the object's Group.
class LaterBlocksHint final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LaterBlocksHint>& schema);

private:
    void AfterFrame() override;

    Engine::Ref<TimelineLayoutController> _timeline;
};

}  // namespace DriveModes::BlockDrive
