#pragma once

#include "runtime/widgets/UIFragments.h"

namespace Zentoria::UI {

/// An icon with a label.
class InfoPanel : public UIBase {
public:
    void SetInfo(SpritePtr sprite, std::string_view label) {
        IMG_Icon->SetSprite(std::move(sprite));
        TMP_Label->SetText(label);
    }

    // Set by the template.
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Label;
};

}  // namespace Zentoria::UI
