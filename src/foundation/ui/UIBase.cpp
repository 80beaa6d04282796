/*
 * Forwards a widget's event to the view's virtual handler, capturing the widget by reference so
 * that the handler can tell which one fired.
 */
#include "foundation/ui/UIBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Quillfen::UIv2 {

void IClickEventable::Listen(Button& button) {
    button.OnClick += {this, [this, &button] { OnButtonEvent(button); }};
}

void IClickEventable::Listen(Toggle& toggle) {
    toggle.OnValueChanged += {this, [this, &toggle](bool) { OnToggleEvent(toggle); }};
}

}  // namespace Quillfen::UIv2
