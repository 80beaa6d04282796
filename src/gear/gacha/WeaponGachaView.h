#pragma once

#include "gear/gacha/GachaShopPopup.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ForWeapon {

/// Open while the hunter stands at the smithy's door; it holds the camera there. `Show` takes the smithy's building id.
class WeaponGachaView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override { _shopPopup->Release(); }
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    bool Visible() const { return _canvasGroup->Alpha() > 0.0f; }

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<GachaShopPopup> _shopPopup;

private:
    void SetVisible(bool visible);

    Callback<> _onClose;
};

}  // namespace Zentoria::ForWeapon
