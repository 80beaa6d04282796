#pragma once

#include <string>

#include "engine/core/Device.h"
#include "engine/ui/Button.h"
#include "foundation/Quillfen.h"

namespace Quillfen::UIv2 {

/// Opens a web address when its button is clicked.
class SimpleOpenURLBtn : public Component {
public:
    /// The template wires the click to this. Other buttons are ignored.
    void OnClickButton_OpenUrlEvent(const Button& button) const {
        if (&button == _button && !_url.empty()) {
            Device::Current().OpenUrl(_url);
        }
    }

    // Set by the template.
    std::string _url;
    Ref<Button> _button;
};

}  // namespace Quillfen::UIv2
