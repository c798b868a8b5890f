/*
 * Saves the timeline's program in the preferences and restores it from there. On the first frame
 * the palette blocks are numbered by their order in the list; a copy in the timeline carries its
 * number along, and saving joins those numbers with commas. Loading turns each number back into a
 * palette block and adds a copy, with a pause after each. Saving is refused while loading lasts,
 * since it would replace the stored program with the part laid out so far.
 */
#include "app/drivemodes/blocks/timeline_layout_controller.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace DriveModes::BlockDrive {

// A palette block's place in the palette, which its copies carry too.
class BlockSaveLoadIndexSpecifier final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BlockSaveLoadIndexSpecifier>& schema) {
        schema.Field("saveLoadIndex", &BlockSaveLoadIndexSpecifier::SaveLoadIndex);
    }

    // For palette blocks the persister overwrites this on its first frame, whatever was set
    // before.
    int SaveLoadIndex = 0;
};

// Stores the program as its blocks' places in the palette, "0,3,3,5", and lays it out again.
class BlockProgramPersister final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BlockProgramPersister>& schema) {
        schema.Field("timelineLayoutController", &BlockProgramPersister::_timelineLayoutController)
            .Field("availableBlocks", &BlockProgramPersister::_availableBlocks)
            .Field("delayBetweenAddingBlocks", &BlockProgramPersister::_delayBetweenAddingBlocks)
            .Field("onWillAddBlocksToTimeline", &BlockProgramPersister::_onWillAddBlocksToTimeline)
            .Field("onStartedAddingBlocksToTimeline", &BlockProgramPersister::_onStartedAddingBlocksToTimeline)
            .Field("onStoppedAddingBlocksToTimeline", &BlockProgramPersister::_onStoppedAddingBlocksToTimeline)
            .Operation("SaveProgramCurrentlyInTimeline", &BlockProgramPersister::SaveProgramCurrentlyInTimeline)
            .Operation("AddSavedProgramToTimeline", &BlockProgramPersister::AddSavedProgramToTimeline);
    }

    // Not while the stored program is half laid out.
    void SaveProgramCurrentlyInTimeline() {
        if (_addingBlocksToTimeline) {
            return;
        }
        // An empty timeline stores an empty text, which loading takes as no program.
        std::vector<int> indices;
        for (const auto* block : _timelineLayoutController->Owner().GetAllInChildren<BlockSaveLoadIndexSpecifier>()) {
            indices.push_back(block->SaveLoadIndex);
        }
        Engine::Use<Engine::Preferences>().SetString(kSavedBlockProgramKey, fmt::to_string(fmt::join(indices, ",")));
    }

    // Whatever names no block of the palette is passed over.
    Engine::Routine AddSavedProgramToTimeline() {
        if (SavedProgram().empty()) {
            co_return;
        }
        _addingBlocksToTimeline = true;
        _onStartedAddingBlocksToTimeline.Invoke();
        const std::vector<std::string> pieces = Engine::Split(SavedProgram(), ',');
        for (const std::string& piece : pieces) {
            // With five blocks in the palette, "0, 3,x,9" adds blocks 0 and 3: the space is
            // trimmed, "x" is no number and 9 is out of range.
            if (const auto index = Engine::ParseNumber<size_t>(Engine::Trim(piece));
                index && *index < _availableBlocks.size()) {
                // Passing false marks the block as not added by the user, so the timeline's events
                // for user additions stay silent.
                _timelineLayoutController->AddBlockToTimeline(_availableBlocks[*index]->Owner(), false);
            }
            // A piece that was passed over takes its pause too.
            co_await Engine::Seconds(_delayBetweenAddingBlocks);
        }
        _onStoppedAddingBlocksToTimeline.Invoke();
        _addingBlocksToTimeline = false;
    }

private:
    static constexpr char kSavedBlockProgramKey[] = "SavedBlockProgram";

    static std::string SavedProgram() { return Engine::Use<Engine::Preferences>().GetString(kSavedBlockProgramKey); }

    void FirstFrame() override {
        // Has to come before any block is copied or saved, as the numbers are what the copies take
        // with them.
        for (int index = 0; const auto& block : _availableBlocks) {
            block->SaveLoadIndex = index++;
        }
        // Only announces the program; laying it out is left to AddSavedProgramToTimeline.
        if (!SavedProgram().empty()) {
            _onWillAddBlocksToTimeline.Invoke();
        }
    }

    Engine::Ref<TimelineLayoutController> _timelineLayoutController;

    // Stored programs depend on this order.
    std::vector<Engine::Ref<BlockSaveLoadIndexSpecifier>> _availableBlocks;
    float _delayBetweenAddingBlocks = 0;
    Engine::WiredEvent<> _onWillAddBlocksToTimeline;
    Engine::WiredEvent<> _onStartedAddingBlocksToTimeline;
    Engine::WiredEvent<> _onStoppedAddingBlocksToTimeline;
    // Set across all the pauses of a load, during which other code runs and may ask for a save.
    bool _addingBlocksToTimeline = false;
};

REGISTER_COMPONENT(BlockSaveLoadIndexSpecifier);
REGISTER_COMPONENT(BlockProgramPersister);

}  // namespace DriveModes::BlockDrive
