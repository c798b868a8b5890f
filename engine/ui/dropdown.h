#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {

// Shows one of its options, and at a tap a list of them all. The list is a copy of the inactive object `list`, named
// "Dropdown List"; destroying it closes it. In it the first Toggle is copied for each option, which goes to the item's
// first Text and first Image before the copy starts.
class Dropdown final : public Control {
public:
    struct Option {
        static void Describe(Schema<Option>& schema);

        std::string text;
        Sprite image;
    };

    static void Describe(Schema<Dropdown>& schema);

    Dropdown() : Control(0.96f) {}

    const std::vector<Option>& Options() const { return _options; }
    void AddOptions(const std::vector<Option>& options);
    void ClearOptions();

    // The index of the option shown. Setting it clamps, and raises ValueChanged if that is a change.
    int Value() const { return _value; }
    void SetValue(int value);

    bool IsOpen() const { return static_cast<bool>(_openList); }
    void Show();
    void Hide();

    WiredEvent<int> ValueChanged;

private:
    void AfterFrame() override;
    void WhenDisabled() override;
    void WhenTapped() override;
    void AddItem(const Object& item, int index);

    std::vector<Option> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<Image> _captionImage;
    Ref<Object> _list;
    Ref<Object> _openList;
};

}  // namespace Engine
