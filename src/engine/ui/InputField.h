#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

/// One line of typed text. A click starts editing; the enter key or a press elsewhere ends it.
class InputField : public Selectable {
public:
    // Set by the template.
    Ref<Text> _label;
    Ref<Text> _placeholder;  ///< Shown while the field is empty; may be none.

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    Text* Placeholder() const { return _placeholder; }

    /// The field that is being edited, or null.
    static InputField* Focused();
    void BeginEdit();
    void EndEdit();
    void Type(std::string_view text);
    void Press(Input::Key key);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLabels();

    std::string _text;
};

}  // namespace Engine
