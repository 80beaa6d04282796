#pragma once

#include <array>

#include "data/currency/CurrencyInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

namespace Zentoria::Chest {

/// Sells two kinds of chest that open at once and take no slot.
class ChestMiniShopView : public UIBase {
public:
    static constexpr int CHESTID_WOODEN = 1;
    static constexpr int CHESTID_SILVER = 2;

    struct Offer {
        int chestId = 0;
        Ref<Button> BTN_Gacha;
        Ref<Image> IMG_BtnFrame_On;
        Ref<Image> IMG_BtnFrame_Off;
        Ref<Image> IMG_CostIcon;
        Ref<Text> TMP_Price;
    };

    void Show();
    void RefreshUI();

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    std::array<Offer, 2> _offers{{{CHESTID_WOODEN}, {CHESTID_SILVER}}};
};

}  // namespace Zentoria::Chest
