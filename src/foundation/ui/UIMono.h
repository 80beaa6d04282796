#pragma once

#include <string_view>
#include <vector>

#include "foundation/Quillfen.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace Engine

namespace Quillfen::UI {

/// The older base of views, which knows its elements by number. New views derive from `UIBase`.
class UIMono : public Component {
public:
    // An empty callback does nothing, so none of these needs a stand-in target.
    using Event_UIVisible = Callback<>;
    using Event_UISetWithInt = Callback<int>;
    using Event_UISetWithInt2 = Callback<int, int>;
    using Event_UISetWithBool = Callback<bool>;
    using Event_ButtonClick = Callback<>;
    using Event_ButtonClickWithBool = Callback<bool>;
    using Event_ButtonClickWithInt = Callback<int>;
    using Event_ButtonClickWithInt2 = Callback<int, int>;
    using Event_ButtonClickWithIB = Callback<int, bool>;
    using Event_ButtonClickWithString = Callback<std::string_view>;
    using Event_ButtonClickWithString2 = Callback<std::string_view, std::string_view>;

    // Each does nothing.
    virtual void OnButtonEvent(int buttonId);
    virtual void OnInputFieldEnd(InputField& field);
    virtual void OnToggleEvent(Toggle& toggle);

    // Set by the template.
    std::vector<Ref<Text>> m_Txt;
    std::vector<Ref<Text>> m_Label;
    std::vector<Ref<Image>> m_Img;
    std::vector<Ref<Button>> m_Btn;
    std::vector<Ref<RectTransform>> m_Rt;
    std::vector<Ref<InputField>> m_If;
    std::vector<Ref<Node>> m_Go;
    Ref<RectTransform> m_Transform;
};

}  // namespace Quillfen::UI
