#pragma once

#include "engine/scene/component.h"

namespace DriveModes::BlockDrive {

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

}  // namespace DriveModes::BlockDrive
