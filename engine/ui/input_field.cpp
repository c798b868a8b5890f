/*
 * Applies the keystrokes of each frame to the text while focused, and copies the text to the
 * label, placeholder and caret after the frame. Typing goes through SetText like any other caller,
 * so the limit and ValueChanged hold for both. Focus and Unfocus keep the Input's typing state in
 * step with _focused.
 */
#include "engine/ui/input_field.h"

#include "engine/core/text.h"
#include "engine/device/input.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kBlinkSeconds = 0.5f;

// Erases from the last byte that begins a character, so a character of several bytes goes as a
// whole. Going one step on before base() makes the forward iterator point at that same byte. Empty
// text stays empty.
void DropLastCharacter(std::string& text) {
    const auto last = std::find_if(text.rbegin(), text.rend(), BeginsCharacter);
    text.erase(last == text.rend() ? text.begin() : std::next(last).base(), text.end());
}

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Schema<InputField>& schema) {
    schema.Base<Control>()
        .Field("text", &InputField::_text)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("label", &InputField::_label)
        .Field("placeholder", &InputField::_placeholder)
        .Field("caret", &InputField::_caret)
        .Field("valueChanged", &InputField::ValueChanged)
        .Field("endEdit", &InputField::EndEdit)
        .Field("submitted", &InputField::Submitted)
        .Operation("SetText", &InputField::SetText)
        .Operation("Focus", &InputField::Focus)
        .Operation("Unfocus", &InputField::Unfocus);
}

void InputField::SetText(std::string text) {
    // The limit counts characters, not bytes; at 0 or below, the text is emptied.
    while (std::count_if(text.begin(), text.end(), BeginsCharacter) > std::max(0, _characterLimit)) {
        DropLastCharacter(text);
    }
    if (text != _text) {
        _text = std::move(text);
        ValueChanged.Invoke(_text);
    }
}

void InputField::Focus() {
    // Focusing an inactive field leaves it unfocused.
    _focused = IsActiveAndEnabled();
    Use<Input>().SetTyping(_focused);
}

void InputField::Unfocus() {
    // Clears the flag before the event, so EndEdit comes once per focus even if a listener calls
    // Unfocus again.
    if (std::exchange(_focused, false)) {
        Use<Input>().SetTyping(false);
        EndEdit.Invoke(_text);
    }
}

void InputField::EachFrame() {
    Control::EachFrame();
    if (!_focused) {
        return;
    }
    const Input& input = Use<Input>();
    // A mouse press that does not hold this field is taken as one elsewhere, and ends the editing.
    if (!IsUsable() || (input.WasMousePressed() && !IsPressed())) {
        Unfocus();
    } else {
        ReadKeyboard();
    }
}

void InputField::AfterFrame() {
    _label->SetText(_text);
    if (_placeholder) {
        _placeholder->SetActive(_text.empty());
    }
    if (_caret) {
        const Box box = LocalBoxOf(_label->Owner());
        // Measures from the box's left edge: with that at -100 and the letters ending at -40, the
        // caret goes to 60.
        _caret->SetAnchoredPosition({_label->LettersIn(box).max.x - box.min.x, 0});
        // Shown for the first 0.5 s of each second.
        _caret->Owner().SetActive(_focused && std::fmod(Time::RealNow(), 2 * kBlinkSeconds) < kBlinkSeconds);
    }
}

void InputField::WhenDisabled() {
    Control::WhenDisabled();
    // Ends typing too, which would otherwise stay switched on in Input.
    Unfocus();
}

void InputField::ReadKeyboard() {
    for (const Keystroke& stroke : Use<Input>().Keystrokes()) {
        if (stroke.key == Key::Back) {
            Unfocus();
            return;
        }
        if (stroke.key == Key::Enter) {
            // EndEdit comes before Submitted, and later keystrokes of the frame are dropped.
            Unfocus();
            Submitted.Invoke(_text);
            return;
        }
        // Starts from _text anew for each stroke, so what a ValueChanged listener has set is kept.
        std::string text = _text + stroke.text;
        if (stroke.key == Key::Backspace) {
            DropLastCharacter(text);
        }
        SetText(std::move(text));
    }
}

}  // namespace Engine
