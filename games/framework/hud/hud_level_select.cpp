/*
 * Fills a drop-down with levels in two stages, and disables the entries that are locked. AddItem
 * and UpdateItem build options in `_levelOptions`, and SubmitItems copies that list into the
 * control, replacing what it held. The control's choice comes back through OnItemSelect. Each
 * TarquelLevelSelectItem decides for itself, on its first frame, whether its toggle can be used.
 */
#include "games/framework/hud/hud_level_select.h"

#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace ZorvikVune::Ui {

REGISTER_COMPONENT(HudLevelSelect);

void HudLevelSelect::Describe(Engine::Schema<HudLevelSelect>& schema) {
    schema.Field("dropDown", &HudLevelSelect::_dropDown)
        .Field("sprites", &HudLevelSelect::_sprites)
        .Field("audioSelectItemEvent", &HudLevelSelect::_audioSelectItemEvent)
        .Operation("OnItemSelect", &HudLevelSelect::OnItemSelect);
}

// Exposed by name in Describe, so scene data can call it. It reads the index from the control,
// which must already hold the new value.
void HudLevelSelect::OnItemSelect() {
    _selectedItemIndex = _dropDown->Value();
    Engine::PostSound(_audioSelectItemEvent, Owner());
}

// A rejected item leaves the list as it was, so later items take the index it would have had.
int HudLevelSelect::AddItem(std::string title, int imageIndex) {
    auto option = MakeOption(std::move(title), imageIndex);
    if (!option) {
        return -1;
    }
    _levelOptions.push_back(std::move(*option));
    return static_cast<int>(_levelOptions.size()) - 1;
}

void HudLevelSelect::UpdateItem(int index, std::string title, int imageIndex) {
    if (index < 0 || index >= std::ssize(_levelOptions)) {
        // The new item goes to the end, whatever index was asked for: index 7 with 3 items
        // prepared gives index 3.
        AddItem(std::move(title), imageIndex);
    } else if (auto option = MakeOption(std::move(title), imageIndex)) {
        _levelOptions[static_cast<size_t>(index)] = std::move(*option);

        // The control has copies of the items that were submitted.
        if (index < std::ssize(_dropDown->Options())) {
            // Copied before Clear empties the control. An item that is prepared but not yet
            // submitted lies beyond this list, and waits for SubmitItems.
            auto shown = _dropDown->Options();
            shown[static_cast<size_t>(index)] = _levelOptions[static_cast<size_t>(index)];
            Clear();
            _dropDown->AddOptions(shown);
        }
    }
}

void HudLevelSelect::Clear() {
    _dropDown->ClearOptions();
}

void HudLevelSelect::SubmitItems() {
    Clear();
    _dropDown->AddOptions(_levelOptions);
}

std::optional<Engine::Dropdown::Option> HudLevelSelect::MakeOption(std::string title, int imageIndex) const {
    // With 3 sprites, 2 is the last index accepted and 3 yields no option; negative ones pass, and
    // get an empty sprite below.
    if (imageIndex >= std::ssize(_sprites)) {
        return std::nullopt;
    }
    return {{std::move(title), imageIndex < 0 ? Engine::Sprite() : _sprites[static_cast<size_t>(imageIndex)]}};
}

}  // namespace ZorvikVune::Ui

namespace Zorvik {

REGISTER_COMPONENT(TarquelLevelSelectItem);

void TarquelLevelSelectItem::Describe(Engine::Schema<TarquelLevelSelectItem>& schema) {
    schema.Field("lockSprite", &TarquelLevelSelectItem::_lockSprite);
}

void TarquelLevelSelectItem::FirstFrame() {
    // Read once, so a sprite that changes later does not alter the toggle.
    Owner().Require<Engine::Toggle>().SetInteractable(!IsLocked());
}

bool TarquelLevelSelectItem::IsLocked() const {
    for (const auto& child : Owner().Children()) {
        if (Engine::EqualsIgnoringCase(child->Name(), "item checkmark")) {
            const auto* image = child->Get<Engine::Image>();
            // The first child with this name decides; without an image on it the item counts as
            // unlocked.
            return image && image->GetSprite() == _lockSprite;
        }
    }
    return false;
}

}  // namespace Zorvik
