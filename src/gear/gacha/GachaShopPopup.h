#pragma once

#include "data/currency/CurrencyInfo.h"
#include "gear/forms/ShowGroup.h"
#include "gear/forms/WeaponDetailForm.h"

namespace Engine {
class Animator;
}

namespace Zentoria::ForWeapon {

/// The smith at his anvil, with the buttons that pay for a draw and that lead to the smithy's next level.
class GachaShopPopup : public UIBase {
public:
    void Init();
    void Release();
    void Show(int smithyBuildingID);
    void Hide() { ShowGroup(*_canvasGroup, false); }

    void RefreshUI();
    void BuyGacha();
    bool IsDrawing() const { return _draw.IsRunning(); }

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> _smithAnim;  ///< "Idle"; "Pound", which moves on to "Get"; and "Get", which holds its end.
    Ref<WeaponDetailForm> _detailForm;
    Ref<Button> BTN_Close;
    Ref<Button> BTN_Gacha;
    Ref<Button> BTN_Smithy;
    Ref<Image> IMG_PriceIcon;
    Ref<Text> TMP_Price;
    Ref<Text> TMP_SmithyLevel;
    Ref<Node> GO_RedDot;
    Ref<Node> GO_TouchBlock;

private:
    Routine GachaOpenFx(std::shared_ptr<WeaponStatus> weapon);
    void SetInputLocked(bool locked);
    void UnlockInput() { SetInputLocked(false); }

    CurrencyInfo _price;
    int _smithyBuildingID = -1;
    RoutineHandle _draw;
};

}  // namespace Zentoria::ForWeapon
