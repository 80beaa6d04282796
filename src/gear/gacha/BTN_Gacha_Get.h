#pragma once

#include "Zentoria.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"

namespace Zentoria::ForWeapon {

/// A button that buys a number of draws: "Random X3" and the price, lit while the player can pay.
class BTN_Gacha_Get : public UIBase {
public:
    static constexpr std::string_view PATH = "Weapon/Views/BTN_Gacha_Get";

    /// `itemType` is the number of the stackable item type that pays.
    void SetData(int gachaCount, int itemType, int costAmount);

    bool Purchasable() const { return _purchasable; }
    void SetPurchasable(bool purchasable);

    // Set by the template.
    Ref<Image> IMG_Frame_Off;
    Ref<Image> IMG_Frame_On;
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Random;
    Ref<Text> TMP_Price;

private:
    bool _purchasable = true;
};

}  // namespace Zentoria::ForWeapon
