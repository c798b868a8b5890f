/*
 * Opens a copy of the list with one toggle for each option, and closes it once one is chosen. A
 * choice runs from the toggle's event through Hide to SetValue, which raises ValueChanged. The
 * caption is filled again after each frame, so changed options or values need no further call to
 * show.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/world.h"
#include "engine/ui/toggle.h"

namespace Engine {
namespace {

// Either target may be null. An image without a sprite is disabled, as it would otherwise draw as
// plain colour.
void Present(const Dropdown::Option& option, Text* text, Image* image) {
    if (text) {
        text->SetText(option.text);
    }
    if (image) {
        image->SetSprite(option.image);
        image->SetEnabled(static_cast<bool>(option.image));
    }
}

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::Option::Describe(Schema<Option>& schema) {
    schema.Field("text", &Option::text).Field("image", &Option::image);
}

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Base<Control>()
        .Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("caption", &Dropdown::_caption)
        .Field("captionImage", &Dropdown::_captionImage)
        .Field("list", &Dropdown::_list)
        .Field("valueChanged", &Dropdown::ValueChanged)
        .Operation("SetValue", &Dropdown::SetValue)
        .Operation("Show", &Dropdown::Show)
        .Operation("Hide", &Dropdown::Hide);
}

void Dropdown::AddOptions(const std::vector<Option>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
}

void Dropdown::ClearOptions() {
    _options.clear();
}

void Dropdown::SetValue(int value) {
    // With three options, 7 becomes 2. With none, the upper bound is held at 0, so the value
    // becomes 0.
    value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    if (value != _value) {
        _value = value;
        ValueChanged.Invoke(value);
    }
}

void Dropdown::Show() {
    if (IsOpen() || _options.empty()) {
        return;
    }
    _openList = Instantiate(*_list, &Owner());
    _openList->SetName("Dropdown List");

    // The search includes inactive objects because the copied list is not activated until its
    // items are ready.
    Object& item = Ref(_openList->GetInChildren<Toggle>(Inactive::Include))->Owner();
    for (size_t index = 0; index < _options.size(); ++index) {
        AddItem(item, static_cast<int>(index));
    }
    // The pattern itself is no option, so it is hidden once it has been copied for each of them.
    item.SetActive(false);
    _openList->SetActive(true);
}

void Dropdown::Hide() {
    if (_openList) {
        _openList->Destroy();
        _openList = nullptr;
    }
}

void Dropdown::AfterFrame() {
    const auto index = static_cast<size_t>(_value);
    // ClearOptions leaves the value as it is, so the index may be past the end; the caption is
    // then blank.
    Present(index < _options.size() ? _options[index] : Option(), _caption.Get(), _captionImage.Get());
}

void Dropdown::WhenDisabled() {
    // Overrides the base, which still has to let go of the pointer.
    Control::WhenDisabled();
    Hide();
}

void Dropdown::WhenTapped() {
    PlaySound();
    Show();
}

void Dropdown::AddItem(const Object& item, int index) {
    const Option& option = _options[static_cast<size_t>(index)];
    Object& copy = Instantiate(item, item.Parent());
    copy.SetName("Item " + std::to_string(index));
    Present(option, copy.GetInChildren<Text>(Inactive::Include), copy.GetInChildren<Image>(Inactive::Include));

    Toggle& toggle = copy.Require<Toggle>();
    // Marks the current option without raising the toggle's event, as nothing has been chosen yet.
    toggle.SetIsOnWithoutNotify(index == _value);
    // Reacts to a change either way: tapping the current option turns its toggle off, which closes
    // the list and leaves the value alone. Hiding first means that listeners of ValueChanged find
    // the list closed.
    toggle.ValueChanged.Subscribe(this, [this, index] {
        Hide();
        SetValue(index);
    });
}

}  // namespace Engine
