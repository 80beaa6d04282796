/*
 * Shows a currency's icon and amount and fits the rectangle around them. The setters store a value
 * and call `Refresh`, which renews icon and text and lays both out. `Update` repeats the layout
 * for a few frames after that, so that sizes which settle late are still picked up.
 */
#include "meta/lobby/CurrencyView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zentoria::UserCurrency {

namespace {

constexpr float IconScale = 0.21f;

// With anchors and pivot at the left, the x positions in `UpdateLayout` count from the parent's
// left edge.
void PinLeft(RectTransform& rect) {
    rect.SetAnchors(Align::Left, Align::Left);
    rect.SetPivot(Align::Left);
}

float ScaleX(const RectTransform& rect) {
    return rect.GetNode().LocalScale().x;
}

}  // namespace

void CurrencyView::SetAutoUpdateLayout(bool automatic) {
    _autoUpdateLayout = automatic;
    UpdateLayout();
}

void CurrencyView::SetCurrencyType(UserCurrency::CurrencyType type) {
    _currencyType = type;
    _dirtyCurrencySprite = true;
    Refresh();
}

void CurrencyView::SetCurrencyValue(int value) {
    _currencyValue = value;
    Refresh();
}

void CurrencyView::SetPrefix(std::string_view prefix) {
    _prefix = prefix;
    Refresh();
}

void CurrencyView::SetPostfix(std::string_view postfix) {
    _postfix = postfix;
    Refresh();
}

Vec3 CurrencyView::IconWorldPos() const {
    return _icon ? _icon->GetNode().Position() : Math::Zero;
}

void CurrencyView::PlayIconAnim() {
    // Calls that come closer together than the interval are ignored. The last time starts one
    // interval below zero, so even a call at time 0 plays.
    if (_iconAnim && Time::Now() - _lastPlayAnimAt >= ICON_ANIM_INTERVAL) {
        _lastPlayAnimAt = Time::Now();
        _iconAnim->Stop();
        _iconAnim->Play();
    }
}

void CurrencyView::Update() {
    // A change in frame 100 is laid out at once and again up to frame 103.
    if (Time::FrameCount() <= _updateUnitFrame + UPDATE_LIMIT_FRAME) {
        UpdateLayout();
    }
}

void CurrencyView::Refresh() {
    // The icon is tested first, so without one the flag stays set and the sprite is loaded once an
    // icon is there.
    if (_icon && std::exchange(_dirtyCurrencySprite, false)) {
        ReloadIcon();
    }
    if (_value) {
        _value->SetText(_prefix + CurrencyHelper::ToCurrencyStr(_currencyValue) + _postfix);
    }
    _updateUnitFrame = Time::FrameCount();
    UpdateLayout();
}

void CurrencyView::ReloadIcon() {
    const SpritePtr sprite = CurrencyHelper::LoadSprite(_currencyType);
    _icon->SetSprite(sprite);
    // Without a sprite there is no native size to take, so size and scale stay as they were.
    if (sprite) {
        _icon->SetNativeSize();
        _icon->GetNode().SetLocalScale(IconScale);
    }
}

void CurrencyView::UpdateLayout() {
    if (!_autoUpdateLayout || !_rtf || !_iconPivotRTF || !_iconRTF || !_valueRTF || !_value) {
        return;
    }
    PinLeft(*_iconPivotRTF);
    PinLeft(*_valueRTF);
    const float valueWidth = _value->PreferredWidth() + VALUE_FACTOR;
    // The icon sits under the pivot, so both scales count. An icon 100 wide at scales 0.21 and 1
    // takes 21. With a text of 60 at scale 1 and a spacing of 4, the rectangle becomes 85 wide,
    // the pivot goes to 10.5 and the text to 25.
    const float iconWidth = _iconRTF->Width() * ScaleX(*_iconRTF) * ScaleX(*_iconPivotRTF);
    _valueRTF->SetSize(AxisX, valueWidth);
    _rtf->SetSize(AxisX, iconWidth + valueWidth * ScaleX(*_valueRTF) + _spacing);
    _iconPivotRTF->SetAnchoredPosition({iconWidth / 2.0f, _iconPivotRTF->AnchoredPosition().y});
    _valueRTF->SetAnchoredPosition({iconWidth + _spacing, _valueRTF->AnchoredPosition().y});
}

}  // namespace Zentoria::UserCurrency
