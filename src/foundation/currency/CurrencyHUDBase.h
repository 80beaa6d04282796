#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "foundation/currency/CurrencyCounter.h"

namespace Quillfen::UI {

/// Shows an amount. A gain counts up as its icons fly in; a loss shows at once. A subclass supplies the currency.
/// Of several enabled counters of one class, the one enabled last animates and the others jump.
template <class T>
class CurrencyHUD : public CurrencyCounter {
public:
    using Amount = T;
    using ChangeCallback = Callback<T>;

    /// The counter of that class that was enabled last, or null: `GetFocusedHUD(typeid(CoinHUD))`.
    static CurrencyHUD* GetFocusedHUD(std::type_index key);
    /// Gives the amount to every enabled counter of a class. Each of them hears of the same change, so a repeat of the
    /// amount within a frame is skipped unless forced.
    static void RefreshAll(std::type_index key, T value, bool force);
    void RefreshAll_CurrentType(T value) { RefreshAll(typeid(*this), std::move(value), false); }

    // For this counter only.
    void Refresh(bool useSkipAnim) { OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    void Refresh(T value, bool useSkipAnim) { OnRefresh(std::move(value), useSkipAnim); }

    /// The amount it was last given.
    T Calc_TargetValue() const;
    /// How far it has counted.
    T Calc_CurrentValue() const;

protected:
    /// Subscribes the callback to the currency's change event, and takes an equal one off again.
    virtual void RegistEvent(const ChangeCallback& callback) = 0;
    virtual void UnregistEvent(const ChangeCallback& callback) = 0;
    virtual T GetCurrencyValue_FromUserData() const = 0;
    /// All its digits, unless overridden.
    virtual std::string ValueToString(T value) const;
    /// After every update of the text.
    virtual void _ApplyValue_ForUI(T /*value*/) {}

    void OnRefresh(T value, bool useSkipAnim);
    void ApplyValue_ForUI();

private:
    /// A gain that is still being counted.
    struct ObtainInfo {
        std::conditional_t<std::is_integral_v<T>, float, T> Current{};  ///< The part that shows already.
        T Target{};
        unsigned id = 0;
    };

    /// The enabled counters of one class, in the order they were enabled.
    struct HUDInfos {
        int LastRefreshFrame = -1;
        T LastRefreshValue{};
        std::vector<Ref<CurrencyHUD>> List;
    };

    static HUDInfos& AddGetHUDInfos(std::type_index key);

    void OnEnable() final;
    void OnDisable() final;

    void Obtain(T gain);
    Routine Co_PlayFx(unsigned id, float waitTime, float timeLength);
    /// Null once the gain has been dropped.
    ObtainInfo* FindObtainInfo(unsigned id);

    T _value{};  ///< The amount without the gains below.
    std::vector<ObtainInfo> _obtainInfos;
    unsigned _lastObtainId = 0;
};

extern template class CurrencyHUD<int>;
extern template class CurrencyHUD<std::int64_t>;

using CurrencyHUDBase = CurrencyHUD<int>;
using CurrencyHUDBase_Long = CurrencyHUD<std::int64_t>;

}  // namespace Quillfen::UI
