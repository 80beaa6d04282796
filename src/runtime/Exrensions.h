#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Zentoria.h"
#include "runtime/NumberFormat.h"

namespace Engine {
class RectTransform;
class Renderer;
}  // namespace Engine

/// Small helpers of the game. The number texts are in NumberFormat.h and BigNumberFormat.h.
namespace Zentoria::Common::Exrensions {

/// From "RRGGBB", without a prefix. Throws for anything else.
Color ParseColor_Hex(std::string_view text, float alpha = 1.0f);
/// Fades the renderer's colour, in a routine on `holder`.
RoutineHandle ColorTransition(Renderer& renderer, Component& holder, Color startColor, Color destColor, float time);

/// True with that probability.
bool RateCheck(float rate);

/// Goes to the scene by way of "EmptyScene", so that the old scene's resources are freed before the new one's are made.
/// False when nothing is being loaded.
bool LoadSceneAsync(std::string_view name);
/// Holds the engine's time still until the scene is there.
void LoadSceneNext(std::string_view name);

/// Moves a rectangle back inside the canvas, keeping the margins.
void LimitPosition_RectInCanvas(RectTransform& self, const RectTransform& canvas, float marginPixelX,
                                float marginPixelY);

// Nodes

inline Vec3 LocalXYZ(const Node& node) {
    return node.LocalPosition();
}
inline Vec2 LocalXY(const Node& node) {
    return Vec2(node.LocalPosition());
}
inline Vec3 LocalXY0(const Node& node) {
    return {LocalXY(node), 0.0f};
}
inline float LocalX(const Node& node) {
    return node.LocalPosition().x;
}
inline float LocalY(const Node& node) {
    return node.LocalPosition().y;
}
inline float LocalZ(const Node& node) {
    return node.LocalPosition().z;
}
inline Vec3 GlobalXYZ(const Node& node) {
    return node.Position();
}

void SetLocalX(Node& node, float x);
void SetLocalY(Node& node, float y);
void SetLocalZ(Node& node, float z);
// Of the world position.
void SetX(Node& node, float x);
void SetY(Node& node, float y);
void SetZ(Node& node, float z);
void AddX(Node& node, float x);
void AddY(Node& node, float y);
void AddZ(Node& node, float z);

void SetScaleXYZ(Node& node, float x, float y, float z);
void SetScaleX(Node& node, float x);
void SetScaleY(Node& node, float y);
void SetScaleZ(Node& node, float z);
void AddScaleX(Node& node, float x);

Node& ResetTRS(Node& node);
/// Copies the local pose.
Node& SetTRS(Node& node, const Node& other);
void DeleteChildren(const Node& node);
/// At each level a direct child wins over anything deeper. Null when there is none.
Node* FindDeepChild(const Node& node, std::string_view name);

// Vectors

inline Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}
inline Vec2 xz(Vec3 v) {
    return {v.x, v.z};
}
inline Vec2 GetXY(Vec3 v) {
    return xy(v);
}
inline Vec3 GetXY0(Vec3 v) {
    return {v.x, v.y, 0.0f};
}
inline Vec3 ToXY0(Vec2 v) {
    return {v, 0.0f};
}
inline Vec3 ToXYN(Vec2 v, float n) {
    return {v, n};
}
inline Vec3 Copy(Vec3 v) {
    return v;
}

inline Vec3 SetXY(Vec3 v, Vec2 other) {
    return {other, v.z};
}
inline Vec3 AddXY(Vec3 v, Vec2 other) {
    return v + ToXY0(other);
}
inline Vec3 SubXY(Vec3 v, Vec2 other) {
    return v - ToXY0(other);
}
inline Vec3 AddZ(Vec3 v, float z) {
    return {v.x, v.y, v.z + z};
}
inline Vec3 SetXYZ(std::span<const float, 3> values) {
    return {values[0], values[1], values[2]};
}

/// `factor` is a number or another vector.
template <Math::Vector V>
V MulEach(V v, auto factor) {
    return v * factor;
}
template <Math::Vector V>
V DivEach(V v, V divisor) {
    return v / divisor;
}

inline Vec2 Invert(Vec2 v) {
    return -v;
}
inline Vec2 InvertX(Vec2 v) {
    return {-v.x, v.y};
}
inline Vec2 InvertY(Vec2 v) {
    return {v.x, -v.y};
}

inline bool MagnitudeIsShorterThan(Vec3 v, float bound) {
    return Math::SqrLength(v) < bound * bound;
}
/// Strictly between, with the bounds in either order.
bool MagnitudeIsBetweenThan(Vec3 v, float a, float b);
bool Approximately(Vec3 v, Vec3 other);

/// Counter-clockwise.
Vec2 Rotate(Vec2 v, float degree);
/// Turns (x, z) as `Rotate` does.
Vec3 RotateYAxis(Vec3 v, float degree);
Vec2 Around(Vec2 point, float distance, float degree);

/// From +x toward +y.
inline float ToRad(Vec2 v) {
    return std::atan2(v.y, v.x);
}
inline float ToDegree(Vec2 v) {
    return ToRad(v) * Math::RadToDeg;
}
/// The heading.
inline float ToRad(Vec3 v) {
    return std::atan2(v.x, v.z);
}
inline float ToDegree(Vec3 v) {
    return Math::Heading(v);
}

using Math::Dot;
inline float angleDegree(Vec2 a, Vec2 b) {
    return Math::Angle(ToXY0(a), ToXY0(b));
}
inline float angleRadian(Vec2 a, Vec2 b) {
    return angleDegree(a, b) * Math::DegToRad;
}

}  // namespace Zentoria::Common::Exrensions
