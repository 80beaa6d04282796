#pragma once

#include <cstdint>

#include "Zentoria.h"
#include "economy/stackables/E_StackableItemType.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class LayoutElement;
class Text;
}  // namespace Engine

namespace Zentoria::ArcadeWorld::Battle {

/// One carried kind with its amount. It bounces when its number changes.
class CargoItemForm final : public UIBase {
public:
    /// A hidden row stays active, but clear and without width.
    void SetVisible(bool visible);
    void SetForm(E_StackableItemType itemType, std::int64_t amount);

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<LayoutElement> _layoutElement;
    Ref<Animator> AMT_Boing;  ///< With the state "Boing".
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Distance;  ///< The amount.
    float _preferWidth = 100.0f;

private:
    std::int64_t _lastAmount = 0;
};

}  // namespace Zentoria::ArcadeWorld::Battle
