/*
 * Keeps a number on screen in step with an amount that changes elsewhere. A change event reaches
 * RefreshAll, which hands the amount to the enabled counters of one class, and OnRefresh either
 * jumps to it or passes a gain to Obtain. Co_PlayFx then counts that gain up frame by frame. Two
 * sums hold this together: _value plus the Targets of the open gains is the amount last given, and
 * _value plus their Current parts is what the text shows, with negative sums shown as 0.
 */
#include "foundation/currency/CurrencyHUDBase.h"

#include <algorithm>
#include <unordered_map>

#include "engine/ui/Text.h"
#include "foundation/currency/CurrencyEffector.h"
#include "foundation/currency/CurrencyHUDBase_BigInt.h"
#include "foundation/flow/CoroutineUtil.h"

namespace Quillfen::UI {

namespace {

constexpr float MinCountSeconds = 0.25f;
/// The fixed-point scale at which a big integer is multiplied by a fraction.
constexpr int BIG_INTEGER_CALC_FACTOR = 10000;

float Times(std::integral auto amount, float factor) {
    return factor * static_cast<float>(amount);
}

BigInteger Times(const BigInteger& amount, float factor) {
    // Multiplies before it divides, with the factor cut to four decimals: 12345 times 0.5 becomes
    // 12345 * 5000 / 10000, which gives 6172.
    return amount * Math::Truncate<std::int64_t>(factor * BIG_INTEGER_CALC_FACTOR) / BIG_INTEGER_CALC_FACTOR;
}

int ToCount(float count, int min, int max) {
    return Math::Clamp(Math::RoundToInt(count), min, max);
}

int ToCount(const BigInteger& count, int min, int max) {
    return static_cast<int>(Math::Clamp<BigInteger>(count, min, max));
}

}  // namespace

template <class T>
auto CurrencyHUD<T>::AddGetHUDInfos(std::type_index key) -> HUDInfos& {
    static std::unordered_map<std::type_index, HUDInfos> hudDict;
    return hudDict[key];
}

template <class T>
CurrencyHUD<T>* CurrencyHUD<T>::GetFocusedHUD(std::type_index key) {
    const auto& list = AddGetHUDInfos(key).List;
    return list.empty() ? nullptr : list.back().Get();
}

template <class T>
void CurrencyHUD<T>::RefreshAll(std::type_index key, T value, bool force) {
    HUDInfos& infos = AddGetHUDInfos(key);
    if (!force && infos.LastRefreshFrame == Time::FrameCount() && infos.LastRefreshValue == value) {
        return;
    }
    infos.LastRefreshFrame = Time::FrameCount();
    infos.LastRefreshValue = value;

    // By index: a hook may disable counters on the way.
    bool useSkipAnim = false;
    for (std::size_t index = infos.List.size(); index-- > 0;) {
        if (index < infos.List.size() && infos.List[index]) {
            infos.List[index]->OnRefresh(value, std::exchange(useSkipAnim, true));
        }
    }
}

template <class T>
void CurrencyHUD<T>::OnEnable() {
    HUDInfos& infos = AddGetHUDInfos(typeid(*this));
    infos.List.push_back(this);
    infos.LastRefreshFrame = -1;  // The amount may have changed while nobody listened.
    RegistEvent({this, &CurrencyHUD::RefreshAll_CurrentType});
    Refresh(true);
    _AfterEnable();
}

template <class T>
void CurrencyHUD<T>::OnDisable() {
    _BeforeDisable();
    std::erase(AddGetHUDInfos(typeid(*this)).List, this);
    UnregistEvent({this, &CurrencyHUD::RefreshAll_CurrentType});
}

template <class T>
void CurrencyHUD<T>::OnRefresh(T value, bool useSkipAnim) {
    if (useSkipAnim) {
        StopAllRoutines();
        if (_fx) {
            _fx->HideAllParticle();
        }
        _obtainInfos.clear();
        _value = value;
    } else if (const T gain = value - Calc_TargetValue(); gain > 0 && GetNode().IsActiveInHierarchy()) {
        Obtain(gain);
        return;
    } else {
        // Here the gain is 0 or negative, or the node is inactive. With _value 100 and 50 still
        // counting, a new amount of 120 gives -30: _value drops to 70 and the running count still
        // ends at 120.
        _value += gain;
    }
    ApplyValue_ForUI();
}

template <class T>
void CurrencyHUD<T>::Obtain(T gain) {
    const unsigned id = ++_lastObtainId;
    // Listed before PlayFx, because its callback may come at once and the count looks the gain up
    // by id.
    _obtainInfos.push_back({.Target = gain, .id = id});

    // The text rises from the first icon's arrival to the last one's.
    const auto startCounting = [this, id](float minAbsorbTime, float maxAbsorbTime) {
        if (GetNode().IsActiveInHierarchy()) {
            StartRoutine(Co_PlayFx(id, minAbsorbTime, std::max(MinCountSeconds, maxAbsorbTime - minAbsorbTime)));
        }
    };
    // At the default 0.8 per unit and limits of 1 and 30, a gain of 5 asks for 4 icons and a gain
    // of 1000 for 30.
    const int iconCount = ToCount(Times(gain, _fxCountPerValue), _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain);
    if (!PlayFx(iconCount, {this, startCounting})) {
        startCounting(0.0f, 0.0f);
    }
}

template <class T>
Routine CurrencyHUD<T>::Co_PlayFx(unsigned id, float waitTime, float timeLength) {
    co_await CoroutineUtil::WaitForSeconds(waitTime);
    for (float elapsed = 0.0f; elapsed < timeLength;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Looked up anew each frame: other gains may have been added or erased, which moves the
        // entries, or a jump may have dropped this one.
        ObtainInfo* info = FindObtainInfo(id);
        if (info == nullptr) {
            co_return;
        }
        info->Current = Times(info->Target, elapsed / timeLength);
        ApplyValue_ForUI();
        if (_useAbsorbFx && !_fx) {
            OnAbsorbParticle();
        }
    }
    if (const ObtainInfo* info = FindObtainInfo(id)) {
        // The gain moves from the list into _value in full, so Calc_TargetValue stays the same and
        // any rounding of the last step is gone.
        _value += info->Target;
        std::erase_if(_obtainInfos, [id](const ObtainInfo& each) { return each.id == id; });
        ApplyValue_ForUI();
    }
}

template <class T>
auto CurrencyHUD<T>::FindObtainInfo(unsigned id) -> ObtainInfo* {
    const auto info = std::ranges::find(_obtainInfos, id, &ObtainInfo::id);
    return info != _obtainInfos.end() ? &*info : nullptr;
}

template <class T>
T CurrencyHUD<T>::Calc_TargetValue() const {
    T target = _value;
    for (const ObtainInfo& info : _obtainInfos) {
        target += info.Target;
    }
    return target;
}

template <class T>
T CurrencyHUD<T>::Calc_CurrentValue() const {
    if (_obtainInfos.empty()) {
        return _value;
    }
    auto sum = static_cast<std::conditional_t<std::is_integral_v<T>, double, T>>(_value);
    for (const ObtainInfo& info : _obtainInfos) {
        sum += info.Current;
    }
    if constexpr (std::is_integral_v<T>) {
        return Math::RoundToInt<T>(sum);
    } else {
        return sum;
    }
}

template <class T>
void CurrencyHUD<T>::ApplyValue_ForUI() {
    // A loss during a count can push the sum below 0: with _value 10 and a gain of 50 open, a new
    // amount of 20 makes _value -30.
    const T shown = std::max<T>(0, Calc_CurrentValue());
    if (_valueText) {
        _valueText->SetText(ValueToString(shown));
    }
    _ApplyValue_ForUI(shown);
}

template <class T>
std::string CurrencyHUD<T>::ValueToString(T value) const {
    using std::to_string;
    return to_string(value);
}

// The member bodies live only here, so a counter for another number type needs its own line.
template class CurrencyHUD<int>;
template class CurrencyHUD<std::int64_t>;
template class CurrencyHUD<BigInteger>;

}  // namespace Quillfen::UI
