#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/ui/dropdown.h"
#include "games/framework/hud/hud_element.h"

namespace ZorvikVune::Ui {

// A drop-down of levels, each with one of the `sprites`. Items are prepared first, and shown by SubmitItems.
class HudLevelSelect final : public HudElement {
public:
    static void Describe(Engine::Schema<HudLevelSelect>& schema);

    HudElementContext Context() const override { return HudElementContext::LevelSelect; }

    void SetRequired(bool required) { SetIsShowing(required); }
    Engine::Dropdown& DropDown() const { return *_dropDown; }

    // -1 until a level is chosen.
    int SelectedItemIndex() const { return _selectedItemIndex; }
    void SetSelectedItemIndex(int index) { _selectedItemIndex = index; }
    void SelectItem(int itemIndex) { _dropDown->SetValue(itemIndex); }
    void OnItemSelect();

    // Gives the item's index, or -1 if there is no such sprite. A negative `imageIndex` is no image.
    int AddItem(std::string title, int imageIndex);

    // Adds the item if there is none at that index.
    void UpdateItem(int index, std::string title, int imageIndex);

    // Empties the control, and keeps the prepared items.
    void Clear();
    void SubmitItems();

private:
    void DoInitialize(const GameManagement::Game&) override { _selectedItemIndex = -1; }
    std::optional<Engine::Dropdown::Option> MakeOption(std::string title, int imageIndex) const;

    Engine::Ref<Engine::Dropdown> _dropDown;
    std::vector<Engine::Sprite> _sprites;
    Engine::SoundEvent _audioSelectItemEvent;
    std::vector<Engine::Dropdown::Option> _levelOptions;
    int _selectedItemIndex = 0;
};

}  // namespace ZorvikVune::Ui

namespace Zorvik {

// An item of the level list, which cannot be chosen while its child "Item Checkmark" shows the `lockSprite`.
class TarquelLevelSelectItem final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TarquelLevelSelectItem>& schema);

private:
    void FirstFrame() override;
    bool IsLocked() const;

    Engine::Sprite _lockSprite;
};

}  // namespace Zorvik
