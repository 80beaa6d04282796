/*
 * Shows one row of the costume table and passes taps on to `CostumeManager`. `SetForm` fills in
 * the fixed parts, while `RefreshUI` rereads what can change: ownership, the worn costume and
 * whether the price can be paid. A tap does not redraw the form itself; the manager raises events,
 * and `CostumeManagementView` answers them by calling `RefreshUI`.
 */
#include "gear/costumes/CostumeForm.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/CostumeData.h"
#include "data/statics/SoundData.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/core/Strings.h"
#include "gear/costumes/CostumeManager.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::Costume {

void CostumeForm::SetForm(const CostumeData& data) {
    // Only the address is kept, so the row has to outlive this form's use of it.
    _data = &data;
    TMP_Name->SetText(data.Name);
    _rarityFrame->SetFrame(data.Rarity_Enum);

    const std::string path = "Costume/Skin_Face/" + data.IconSprite;
    const SpritePtr face = Sprite::Load(path);
    if (!face) {
        Log::Error("이미지가 없습니다!! : {}", path);
        return;
    }
    _itemIcon->SetIcon(face);

    RTF_Effect->GetNode().SetActive(data.OptionType != 0);
    // The value is a fraction: 0.25 becomes 25 before the percent sign is added.
    TMP_Effect->SetText(fmt::format("{0}+{1}%", data.OptionName, Strings::General(data.OptionValue * 100.0f)));
    IMG_CostIcon->SetSprite(StackableItemHelper::GetItemIcon(data.Cost_Type_Enum));
    TMP_CostAmount->SetText(std::to_string(data.Cost_Amount));
    RefreshUI();
}

void CostumeForm::RefreshUI() {
    if (_data != nullptr) {
        SetIsPurchased(CostumeManager::IsCostumePurchased(_data->id));
        SetIsEquipped(_data->id == CostumeManager::EquipingCostumeID());
        const bool affordable =
            UserCurrencyManager::CheckStackableItemEnough(_data->Cost_Type_Enum, _data->Cost_Amount);
        TMP_CostAmount->SetColor(SO_ConfigData::Instance().PriceColor(affordable));
    }
}

// The -1 of an unfilled form keeps it from matching a real costume when the view searches by id.
int CostumeForm::CostumeID() const {
    return _data != nullptr ? _data->id : -1;
}

void CostumeForm::SetIsEquipped(bool equipped) {
    IMG_Outline->GetNode().SetActive(equipped);
    _equipIcon->SetVisible(equipped);
}

// The purchase button's active flag is also the form's only record of ownership, which
// `IsPurchased` reads back. Hiding that button for another reason would make the costume count as
// bought.
void CostumeForm::SetIsPurchased(bool purchased) {
    IMG_BeforePurchaseBlack->GetNode().SetActive(!purchased);
    BTN_Purchase->GetNode().SetActive(!purchased);
}

void CostumeForm::OnButtonEvent(Button& button) {
    if (_data == nullptr) {
        return;
    }
    // Selecting a costume that is not owned yet falls through to the purchase, just like the
    // purchase button.
    if (&button == BTN_Select && IsPurchased()) {
        CostumeManager::EquipCostume(_data->id);
        SoundManager::PlaySfx(SoundData::UI_Equip);
    } else {
        CostumeManager::PurchaseCostume(_data->id);
        SoundManager::PlaySfx(SoundData::UI_Purchase);
    }
}

}  // namespace Zentoria::Costume
