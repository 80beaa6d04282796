/*
 * Draws progress either as an image's fill amount or as the padding of a clip rectangle. Each
 * override first has the base store the clamped value, then pushes the result straight to its
 * component.
 */
#include "foundation/progress/LegacyProgressBar.h"

#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"

namespace Wexlon::Common::Legacy {

namespace {

float ZeroIfNan(float value) {
    return std::isnan(value) ? 0.0f : value;
}

}  // namespace

void ProgressBarBase::SetProgress(float percent) {
    _percent = Math::Clamp01(ZeroIfNan(percent));
}

const SpritePtr& ProgressBarBase::Bar() const {
    return _imgBar->GetSprite();
}

void ProgressBarBase::SetBar(SpritePtr sprite) {
    _imgBar->SetSprite(std::move(sprite));
}

Color ProgressBarBase::BarColor() const {
    return _imgBar->GetColor();
}

void ProgressBarBase::SetBarColor(Color color) {
    _imgBar->SetColor(color);
}

void ProgressBar::SetProgress(float percent) {
    ProgressBarBase::SetProgress(percent);
    _imgBar->SetFillAmount(_isReverse ? 1.0f - Percent() : Percent());
}

void ProgressBar_Mask::SetProgress(float percent) {
    ProgressBarBase::SetProgress(percent);
    // NaN and the infinities would make a useless padding, so they fall back to the stored value.
    // A finite 1.2 passes through and gives a forward bar a negative cut.
    const float unclamped = std::isfinite(percent) ? percent : Percent();
    // A bar 200 wide at 0.25 is cut by 150, or by 50 when reversed.
    const Vec2 cut = _rtfSelf->Size() * (_isReverse ? unclamped : 1.0f - unclamped);
    Padding padding;
    // The cut goes on the side opposite the pivot, which keeps the pivot's edge in place.
    switch (_pivotType) {
        case PivotType::Left: padding.right = cut.x; break;
        case PivotType::Right: padding.left = cut.x; break;
        case PivotType::Top: padding.bottom = cut.y; break;
        case PivotType::Bottom: padding.top = cut.y; break;
        default:
            Log::Error("[GaugeBarView - SetGauge] {}에 대한 처리가 구현되어 있지 않습니다.", Enum::ToInt(_pivotType));
    }
    _rectMask2D->SetPadding(padding);
}

}  // namespace Wexlon::Common::Legacy
