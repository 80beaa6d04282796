/*
 * Applies anchor and pivot presets to rectangles by using the enumerator as an index into constant
 * tables, and turns nodes by heading alone. The enumerators and the tables must keep the same
 * order, because nothing else links them. Overloads that take a node or a preset reduce it to a
 * position or a rectangle and call the basic form.
 */
#include "foundation/math/TransformExtensions.h"

#include <array>

namespace Quillfen::Util::TransformExtensions {

namespace {

/// In the order of `PivotType`, with which `AnchorType` begins.
constexpr std::array Points = {Align::TopLeft, Align::Left,     Align::BottomLeft, Align::Top,        Align::Center,
                               Align::Bottom,  Align::TopRight, Align::Right,      Align::BottomRight};

/// The rest of `AnchorType`.
constexpr std::array<Rect, 7> Stretches = {{{Align::BottomLeft, Align::TopLeft},
                                            {Align::Bottom, Align::Top},
                                            {Align::BottomRight, Align::TopRight},
                                            {Align::TopLeft, Align::TopRight},
                                            {Align::Left, Align::Right},
                                            {Align::BottomLeft, Align::BottomRight},
                                            {Align::BottomLeft, Align::TopRight}}};

}  // namespace

void SetAnchor(RectTransform& src, AnchorType type) {
    const auto index = static_cast<std::size_t>(type);
    // The first nine values anchor both corners to one point. Later ones index the second table:
    // `LeftStretch` is 9 and takes entry 0, `FullStretch` is 15 and takes entry 6. Beyond that
    // `at` throws.
    SetAnchor(src, index < Points.size() ? Rect{Points[index], Points[index]} : Stretches.at(index - Points.size()));
}

void SetAnchor(RectTransform& src, const Rect& rect) {
    src.SetAnchors(rect.min, rect.max);
}

void SetPivot(RectTransform& src, PivotType type) {
    // Throws for a value outside the nine presets.
    src.SetPivot(Points.at(static_cast<std::size_t>(type)));
}

void SetFullStretch(RectTransform& src) {
    src.Stretch();
}

float LookAngle_OnlyYAxis(const Node& tf, Vec3 lookTarget) {
    return Math::Heading(lookTarget - tf.Position());
}

float LookAngle_OnlyYAxis(const Node& tf, const Node& lookTarget) {
    return LookAngle_OnlyYAxis(tf, lookTarget.Position());
}

void LookAt_OnlyYAxis(Node& tf, Vec3 lookTarget) {
    // Replaces the whole rotation, so an earlier tilt is lost.
    tf.SetRotation(Math::AngleAxis(LookAngle_OnlyYAxis(tf, lookTarget), Math::Up));
}

void LookAt_OnlyYAxis(Node& tf, const Node& lookTarget) {
    LookAt_OnlyYAxis(tf, lookTarget.Position());
}

}  // namespace Quillfen::Util::TransformExtensions
