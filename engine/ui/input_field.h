#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace Engine {

// A line of text to type in. A tap gives it the keyboard; Enter, the back key or a press elsewhere takes it away.
class InputField final : public Control {
public:
    static void Describe(Schema<InputField>& schema);

    const std::string& GetText() const { return _text; }

    // Raises ValueChanged if it is a change.
    void SetText(std::string text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();

    WiredEvent<std::string> ValueChanged;

    // EndEdit comes with every loss of the keyboard, Submitted after it if that was by Enter.
    WiredEvent<std::string> EndEdit;
    WiredEvent<std::string> Submitted;

private:
    void EachFrame() override;
    void AfterFrame() override;
    void WhenDisabled() override;
    void WhenTapped() override { Focus(); }
    void ReadKeyboard();

    std::string _text;
    int _characterLimit = 254;
    Ref<Text> _label;
    Ref<Object> _placeholder;
    Ref<Rect> _caret;
    bool _focused = false;
};

}  // namespace Engine
