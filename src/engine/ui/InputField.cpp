/*
 * Edits one line of UTF-8 text, with at most one field focused at a time through a shared
 * reference. Changes to the text pass through SetText, which refreshes the labels and then reports
 * them.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace Engine {

namespace {

Ref<InputField> focused;

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        RefreshLabels();
        OnValueChanged(std::string(_text));
    }
}

InputField* InputField::Focused() {
    return focused;
}

void InputField::BeginEdit() {
    if (InputField* other = Focused(); other != nullptr && other != this) {
        other->EndEdit();
    }
    focused = this;
    RefreshLabels();
}

void InputField::EndEdit() {
    if (Focused() == this) {
        // Cleared before the event, so a handler that calls EndEdit again does nothing.
        focused = nullptr;
        RefreshLabels();
        OnEndEdit(std::string(_text));
    }
}

void InputField::Type(std::string_view text) {
    std::string typed(text);
    // The cast keeps UTF-8 bytes from 0x80 up, which a signed char would make negative and so
    // drop.
    std::erase_if(typed, [](char byte) { return static_cast<unsigned char>(byte) < ' '; });
    SetText(_text + typed);
}

void InputField::Press(Input::Key key) {
    if (key == Input::Key::Enter) {
        EndEdit();
    } else if (!_text.empty()) {
        // Removes a whole code point: "né" is 6E C3 A9, so length goes from 2 to 1 and "n" is
        // left.
        std::size_t length = _text.size() - 1;
        while (length > 0 && IsContinuationByte(_text[length])) {
            --length;
        }
        SetText(_text.substr(0, length));
    }
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) {
        BeginEdit();
    }
}

void InputField::OnEnable() {
    RefreshLabels();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::RefreshLabels() {
    const bool isEditing = Focused() == this;
    if (_label) {
        _label->SetUsesMarkup(false);
        // The cursor goes into the label alone, never into the stored text.
        _label->SetText(isEditing ? _text + '|' : _text);
    }
    if (_placeholder) {
        _placeholder->SetEnabled(_text.empty() && !isEditing);
    }
}

}  // namespace Engine
