/*
 * Prices two chest offers from the remote config, colours them by what the player can afford, and
 * turns a tap into a payment followed by a payout from ChestManager. Drawing and buying both call
 * PriceOf afresh, so a config change reaches the charge at once but the label at the next
 * RefreshUI.
 */
#include "economy/chests/ChestMiniShopView.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/RemoteConfig.h"
#include "economy/chests/ChestManager.h"
#include "economy/stackables/StackableItemHelper.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::Chest {

namespace {

// Any id other than CHESTID_WOODEN gets the silver price, so a third kind would need its own case
// here.
CurrencyInfo PriceOf(int chestId) {
    using StringExtension::RemoteConfigToInt;
    const bool wooden = chestId == ChestMiniShopView::CHESTID_WOODEN;
    const int type = RemoteConfigToInt(wooden ? RemoteConfig::ChestShop_ChestPriceType_Wooden
                                              : RemoteConfig::ChestShop_ChestPriceType_Silver);
    return {static_cast<E_StackableItemType>(type),
            RemoteConfigToInt(wooden ? RemoteConfig::ChestShop_ChestPrice_Wooden
                                     : RemoteConfig::ChestShop_ChestPrice_Silver)};
}

}  // namespace

void ChestMiniShopView::Show() {
    GetNode().SetActive(true);
    RefreshUI();
}

void ChestMiniShopView::RefreshUI() {
    for (const Offer& offer : _offers) {
        const auto [type, amount] = PriceOf(offer.chestId);
        const bool affordable = UserCurrencyManager::CheckStackableItemEnough(type, amount);
        offer.IMG_CostIcon->SetSprite(StackableItemHelper::GetItemIcon(type));
        offer.TMP_Price->SetText(std::to_string(amount));
        offer.TMP_Price->SetColor(SO_ConfigData::Instance().PriceColor(affordable));
        offer.IMG_BtnFrame_On->GetNode().SetActive(affordable);
        offer.IMG_BtnFrame_Off->GetNode().SetActive(!affordable);
    }
}

void ChestMiniShopView::OnButtonEvent(Button& button) {
    for (const Offer& offer : _offers) {
        const auto [type, amount] = PriceOf(offer.chestId);
        // The tables are asked before the payment: && stops at the first failure, so a chest they
        // do not know costs nothing.
        if (&button == offer.BTN_Gacha && ChestManager::CanGetChestReward(offer.chestId) &&
            UserCurrencyManager::TryPayStackableItem(type, amount)) {
            ChestManager::GetChestReward(offer.chestId);
            // The payment changed the balance, which can alter what is affordable in both offers.
            RefreshUI();
        }
    }
}

}  // namespace Zentoria::Chest
