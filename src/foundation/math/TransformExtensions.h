#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Quillfen.h"

/// Layout presets for rectangles, and turning a node about the vertical axis.
namespace Quillfen::Util::TransformExtensions {

inline constexpr Vec2 ZeroHalf = Align::Left;
inline constexpr Vec2 HalfOne = Align::Top;
inline constexpr Vec2 Half = Align::Center;
inline constexpr Vec2 HalfZero = Align::Bottom;
inline constexpr Vec2 OneHalf = Align::Right;

enum class AnchorType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
    LeftStretch,
    CenterStretch,
    RightStretch,
    TopStretch,
    MiddleStretch,
    BottomStretch,
    FullStretch,
};

enum class PivotType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
};

// These three leave the anchored position and the size delta as they are.
void SetAnchor(RectTransform& src, AnchorType type);
void SetAnchor(RectTransform& src, const Rect& rect);
void SetPivot(RectTransform& src, PivotType type);
/// Makes it fill its parent exactly.
void SetFullStretch(RectTransform& src);

/// The heading in degrees from the node to the target, whatever their heights.
float LookAngle_OnlyYAxis(const Node& tf, Vec3 lookTarget);
float LookAngle_OnlyYAxis(const Node& tf, const Node& lookTarget);
/// Gives the node that heading, with no tilt and no roll.
void LookAt_OnlyYAxis(Node& tf, Vec3 lookTarget);
void LookAt_OnlyYAxis(Node& tf, const Node& lookTarget);

}  // namespace Quillfen::Util::TransformExtensions
