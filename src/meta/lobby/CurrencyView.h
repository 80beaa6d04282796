#pragma once

#include <string>

#include "data/currency/CurrencyHelper.h"

namespace Engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace Engine

namespace Zentoria::UserCurrency {

/// A currency's icon beside an amount, in a rectangle that it keeps as wide as the two.
class CurrencyView final : public BehaviourBase {
public:
    static constexpr float ICON_ANIM_INTERVAL = 0.05f;  ///< Seconds.
    static constexpr int UPDATE_LIMIT_FRAME = 3;        ///< For so long after a change it is laid out again.
    static constexpr float VALUE_FACTOR = 0.5f;         ///< Spare width, which keeps the text from wrapping.

    RectTransform* RTF() const { return _rtf; }
    bool AutoUpdateLayout() const { return _autoUpdateLayout; }
    void SetAutoUpdateLayout(bool automatic);

    UserCurrency::CurrencyType CurrencyType() const { return _currencyType; }
    void SetCurrencyType(UserCurrency::CurrencyType type);
    int CurrencyValue() const { return _currencyValue; }
    void SetCurrencyValue(int value);
    const std::string& Prefix() const { return _prefix; }
    void SetPrefix(std::string_view prefix);
    const std::string& Postfix() const { return _postfix; }
    void SetPostfix(std::string_view postfix);

    /// Zero without an icon.
    Vec3 IconWorldPos() const;
    void PlayIconAnim();

    // Set by the template. Without any of the rectangles or the text it is not laid out.
    Ref<RectTransform> _rtf;
    Ref<RectTransform> _iconPivotRTF;
    Ref<RectTransform> _iconRTF;  ///< A child of the pivot.
    Ref<ClipPlayer> _iconAnim;
    Ref<Image> _icon;
    Ref<RectTransform> _valueRTF;
    Ref<Text> _value;
    float _spacing = 0.0f;
    bool _autoUpdateLayout = true;

private:
    void Update() override;

    void Refresh();
    void ReloadIcon();
    void UpdateLayout();

    UserCurrency::CurrencyType _currencyType = UserCurrency::CurrencyType::None;
    int _currencyValue = 0;
    std::string _prefix;
    std::string _postfix;
    bool _dirtyCurrencySprite = true;
    int _updateUnitFrame = 0;
    double _lastPlayAnimAt = -ICON_ANIM_INTERVAL;
};

}  // namespace Zentoria::UserCurrency
