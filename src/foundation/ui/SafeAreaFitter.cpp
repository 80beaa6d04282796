/*
 * Compares the safe area, as fractions of the screen, with the one last applied, and rewrites the
 * anchors only when it differs. The first usable frame always applies, because an empty optional
 * equals no rectangle.
 */
#include "foundation/ui/SafeAreaFitter.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Quillfen::UI::Util {

void SafeAreaFitter::LateUpdate() {
    RectTransform* rect = GetNode().GetRect();
    const Vec2 screen = Screen::Size();
    if (rect == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    const Rect safeArea = Screen::SafeArea();
    const Rect ratio{safeArea.min / screen, safeArea.max / screen};
    if (ratio != _appliedRatio) {
        _appliedRatio = ratio;
        const Vec2 across = Fit(AreaType::Left, AreaType::Right, ratio.min.x, ratio.max.x);
        const Vec2 upward = Fit(AreaType::Bottom, AreaType::Top, ratio.min.y, ratio.max.y);
        rect->SetAnchors({across[0], upward[0]}, {across[1], upward[1]});
    }
}

Vec2 SafeAreaFitter::Fit(AreaType lowSide, AreaType highSide, float safeLow, float safeHigh) const {
    // Adding a side that is already in `type` changes nothing: 3 | 1 is 3, but 3 | 4 is 7.
    const bool fitsLow = (type | lowSide) == type;
    const bool fitsHigh = (type | highSide) == type;
    if (isOuter && fitsLow != fitsHigh) {
        // With a safe range of 0.05 to 0.9, the high side alone gives the band 0.9 to 1.
        return fitsLow ? Vec2(0.0f, safeLow) : Vec2(safeHigh, 1.0f);
    }
    return {fitsLow ? safeLow : 0.0f, fitsHigh ? safeHigh : 1.0f};
}

}  // namespace Quillfen::UI::Util
