#pragma once

#include <cstdint>

#include "economy/stackables/E_StackableItemType.h"
#include "runtime/views/IViewBase.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Zentoria::ArcadeWorld::Battle {
class CargoBarUI;
class CargoItemListUI;
}  // namespace Zentoria::ArcadeWorld::Battle

namespace Zentoria::UserCurrency {

/// What the hunter carries: the bar, the list of kinds and a banner for precious finds. It also tells when he hunts by
/// himself, and gives way while the camera shows something else. It takes no `datas`.
class CargoMainView final : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override;

    bool IsVisible() const;
    void SetIsVisible(bool visible);
    void VisibleOn() { SetIsVisible(true); }
    void VisibleOff() { SetIsVisible(false); }
    /// The bar and the list.
    void SetCargoVisible(bool isShow);
    void SetVisible_AutoHunting(bool visible);
    void RefreshAutoHuntingVisible();
    /// Only for precious kinds.
    void ShowItemAddToast(E_StackableItemType type, std::int64_t addAmount);

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<RectTransform> RTF_Contents;
    Ref<CargoBarUI> _cargoBarUI;
    Ref<CargoItemListUI> _cargoItemListUI;
    Ref<Animator> AMT_AcquirePreciousItem;  ///< With the state "ShowItem".
    Ref<Image> IMG_PreciousItem;
    Ref<Text> TMP_Auto;

private:
    void SetSubscribed(bool subscribed);
};

}  // namespace Zentoria::UserCurrency
