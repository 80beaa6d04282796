#pragma once

#include "data/currency/CurrencyHelper.h"
#include "data/currency/UserCurrencyManager.h"
#include "foundation/currency/CurrencyHUDBase.h"
#include "runtime/sound/HapticUtil.h"

namespace Zentoria::UserCurrency {

/// A counter `Self` that follows one amount of the wallet, given by its getter and its change event.
template <class Self, std::int64_t (*Read)(), Event<std::int64_t>& Changed>
class WalletHUD : public CurrencyHUDBase_Long {
public:
    /// Where the icons of the next gain spring from, for the counter of this class that was enabled last.
    static void SetSpreadPoint(Vec3 worldPosFromCanvas) {
        if (CurrencyHUDBase_Long* hud = Focused()) {
            hud->SetSpreadPoint_FromUI(worldPosFromCanvas);
        }
    }

protected:
    static CurrencyHUDBase_Long* Focused() { return GetFocusedHUD(typeid(Self)); }

    void RegistEvent(const ChangeCallback& callback) override { Changed += callback; }
    void UnregistEvent(const ChangeCallback& callback) override { Changed -= callback; }
    std::int64_t GetCurrencyValue_FromUserData() const override { return Read(); }
    std::string ValueToString(std::int64_t value) const override { return CurrencyHelper::ToCurrencyStr(value); }
    void PlayHaptic() override { HapticUtil::Haptic(); }
};

class CoinHUD final : public WalletHUD<CoinHUD, &UserCurrencyManager::Gold, UserCurrencyManager::OnChangeGold> {};
class GemHUD final : public WalletHUD<GemHUD, &UserCurrencyManager::Gem, UserCurrencyManager::OnChangeGem> {};

}  // namespace Zentoria::UserCurrency
