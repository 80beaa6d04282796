#pragma once

#include <optional>

#include "foundation/Quillfen.h"

namespace Quillfen::UI::Util {

/// Keeps the anchors of its rectangle on the screen's safe area. The parent must cover the screen.
class SafeAreaFitter final : public Component {
public:
    enum class AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

    friend constexpr AreaType operator|(AreaType a, AreaType b) {
        return static_cast<AreaType>(Enum::ToInt(a) | Enum::ToInt(b));
    }

    // Set by the template.
    bool isOuter = false;  ///< With one side of an axis, covers the band between that edge and the safe area instead.
    AreaType type = AreaType::Vertical;  ///< The sides that are fitted.

private:
    void LateUpdate() override;

    /// The two anchors on one axis, given the safe area's.
    Vec2 Fit(AreaType lowSide, AreaType highSide, float safeLow, float safeHigh) const;

    std::optional<Rect> _appliedRatio;  ///< The safe area as fractions of the screen.
};

}  // namespace Quillfen::UI::Util
