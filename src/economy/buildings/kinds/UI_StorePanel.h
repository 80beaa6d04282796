#pragma once

#include "Zentoria.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class Canvas;
class Image;
class Text;
}  // namespace Engine

namespace Zentoria::ForBuilding {

/// The label over a warehouse's pile.
class UI_StorePanel : public UIBase {
public:
    void Init();
    void SetLabel(std::string_view text);

    // Set by the template.
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_StackInfo;
    Ref<Canvas> _canvas;
};

}  // namespace Zentoria::ForBuilding
