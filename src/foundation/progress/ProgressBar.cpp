/*
 * Keeps a bar's picture in step with its progress, sprite and colour. The setters store or pass on
 * their value and then call `Refresh`, which runs the subclass's `OnRefresh` only on an active
 * node. One subclass sets a fill amount, the other resizes a clipping rectangle.
 */
#include "foundation/progress/ProgressBar.h"

#include "engine/ui/Image.h"

namespace Wexlon::Common::UI {

namespace {

/// In the order of `FillPivotType`.
constexpr std::array Edges = {Align::Left, Align::Right, Align::Top, Align::Bottom};

// Anchors and pivot share one point, so the rectangle grows away from that edge. With equal
// anchors the size delta is the size itself.
void PinToEdge(RectTransform& rect, Vec2 edge, Vec2 size) {
    rect.SetAnchors(edge, edge);
    rect.SetPivot(edge);
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta(size);
}

}  // namespace

void ProgressBarBase::SetProgress(float progress) {
    _progress = std::isnan(progress) ? 0.0f : Math::Clamp01(progress);
    Refresh();
}

const SpritePtr& ProgressBarBase::GetSprite() const {
    return IMG_Image->GetSprite();
}

void ProgressBarBase::SetSprite(SpritePtr sprite) {
    IMG_Image->SetSprite(std::move(sprite));
    Refresh();
}

Color ProgressBarBase::GetColor() const {
    return IMG_Image->GetColor();
}

void ProgressBarBase::SetColor(Color color) {
    IMG_Image->SetColor(color);
    Refresh();
}

void ProgressBarBase::Refresh() {
    if (GetNode().IsActiveInHierarchy()) {
        OnRefresh();
    }
}

void ProgressBar_Filled::OnRefresh() {
    IMG_Image->SetType(Image::Type::Filled);
    IMG_Image->SetFillAmount(CalculateFillAmount());
}

// At 0.25 a full bar of 200 by 20 gives 50 by 20 for left or right, and 200 by 5 for top or
// bottom.
Vec2 ProgressBar_Masked::CalculateSize() const {
    switch (_pivot) {
        case FillPivotType::Left:
        case FillPivotType::Right: return RTF_Self->Size() * Vec2(CalculateFillAmount(), 1.0f);
        case FillPivotType::Top:
        case FillPivotType::Bottom: return RTF_Self->Size() * Vec2(1.0f, CalculateFillAmount());
        default: return {};
    }
}

void ProgressBar_Masked::OnRefresh() {
    // `Unknown` is -1 and wraps to a huge unsigned value, so one comparison rejects it along with
    // values past `Bottom`.
    const auto edge = static_cast<std::size_t>(_pivot);
    if (edge >= Edges.size()) {
        Log::Error("[ProgressBar_Masked.OnRefresh] No preset for the edge {} of {}", Enum::ToInt(_pivot),
                   GetNode().Path());
        return;
    }
    PinToEdge(*RTF_Mask, Edges[edge], CalculateSize());
    // The image is a child of the mask, so it is pinned to the same edge to stay still while the
    // mask changes size.
    PinToEdge(*RTF_Image, Edges[edge], RTF_Self->Size());
}

}  // namespace Wexlon::Common::UI
