#pragma once

#include "foundation/Quillfen.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Quillfen::UIv2 {

/// Marks a class whose public fields are assigned by its template.
class IAssignable {
public:
    virtual ~IAssignable() = default;
};

/// Takes the clicks of the buttons and the changes of the toggles that it listens to.
class IClickEventable {
public:
    virtual ~IClickEventable() = default;

    virtual void OnButtonEvent(Button& button) = 0;
    virtual void OnToggleEvent(Toggle& toggle) = 0;

    /// For the template: has the widget report to this view for as long as the view exists.
    void Listen(Button& button);
    void Listen(Toggle& toggle);
};

/// Base of the views. A view has one public field for each of its elements, whose prefix tells the kind: BTN_ button,
/// IMG_ image, LBL_, TMP_ and TXT_ text, RTF_ rectangle, GO_ and TF_ node, AMT_ and ANI_ animation.
///
///     void ShopView::OnButtonEvent(Button& button) {
///         if (&button == BTN_Close) { ... }
///     }
class UIBase : public Component, public IAssignable, public IClickEventable {
public:
    void OnButtonEvent(Button& /*button*/) override {}
    void OnToggleEvent(Toggle& /*toggle*/) override {}
};

}  // namespace Quillfen::UIv2
