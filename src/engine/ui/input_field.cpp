/*
 * Edits the text with the characters typed in each frame while the field has the focus. Every
 * change goes through SetText, which applies the limit and notifies.
 */
#include "engine/ui/input_field.h"

#include "engine/content/fields.h"
#include "engine/systems.h"
#include "engine/ui/text.h"

namespace hk {
namespace {

bool StartsCharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xc0) != 0x80;
}

void EraseLastCharacter(std::string& text)
{
    const auto last = std::find_if(text.rbegin(), text.rend(), StartsCharacter);
    // Erases from the last leading byte on, so "é" goes as its two bytes together. Text without
    // such a byte is cleared.
    text.erase(last == text.rend() ? text.begin() : std::prev(last.base()), text.end());
}

} // namespace

HK_COMPONENT(InputField);

void InputField::Describe(Fields& fields)
{
    Control::Describe(fields);
    HK_FIELDS(fields, text, characterLimit, label, placeholder, onValueChanged, onEndEdit);
}

void InputField::SetText(std::string value)
{
    while (characterLimit > 0 && std::count_if(value.begin(), value.end(), StartsCharacter) > characterLimit) {
        EraseLastCharacter(value);
    }
    if (value != text) {
        text = std::move(value);
        Show();
        onValueChanged.Invoke(Data::Scalar(text, {}));
    }
}

void InputField::OnPress(Vec2 /*point*/)
{
    focused = true;
    pressedFrame = Time::FrameCount();
}

void InputField::OnFrame()
{
    if (focused) {
        // The press that gave the focus may still read as pressed in its own frame, and must not
        // end the edit there.
        bool finished = !IsUsable() || (Input::Pressed() && pressedFrame != Time::FrameCount());
        // Works on a copy, so a frame's typing is reported once, and not at all if it leaves the
        // text as it was.
        std::string edited = text;
        for (const char byte : Sys().input.typed) {
            if (byte == InputEvent::kEraseKey) {
                EraseLastCharacter(edited);
            } else if (byte == InputEvent::kEnterKey) {
                finished = true;
            } else {
                edited += byte;
            }
        }
        SetText(std::move(edited));
        if (finished) {
            focused = false;
            onEndEdit.Invoke(Data::Scalar(text, {}));
        }
    }
    Show();
}

void InputField::OnDisable()
{
    // Unlike Enter, this drops the focus without running onEndEdit.
    focused = false;
}

void InputField::Show()
{
    if (label) {
        label->text = focused ? text + "|" : text;
    }
    if (placeholder) {
        placeholder->SetActive(text.empty() && !focused);
    }
}

} // namespace hk
