#pragma once

#include "foundation/tween/Tween.h"

namespace Engine {
class Graphic;
class Renderer;
}  // namespace Engine

/// Tweens of nodes and colours. Each takes its target, the values that its `Jobs` function below takes, and `Params`;
/// the one-shots may be followed by a `DoneCallback`.
///
///     TweenScale(icon, Vec3(1.5f), {false, 0.3}, {this, &Shop::OnGrown});       // Once, from the present scale.
///     _shake = LoopRotation(icon, Vec3(0, 0, -8), Vec3(0, 0, 8), {true, 0.2});  // Out and back, until stopped.
///
/// Whatever is read from the scene is read once, at the call. A node that is null or destroyed throws.
namespace Quillfen::Util::TweenUtil {

/// The forms of each tween: with one value it starts from the target's present one.
namespace Jobs {

using Job = std::unique_ptr<ITweenJob>;

struct Position {
    static Job Make(Ref<Node> to, Ref<Node> from);  ///< To where `from` stands.
    static Job Make(Ref<Node> to, Vec3 end);
    static Job Make(Ref<Node> to, Vec3 start, Vec3 end);
};

struct LocalPosition {
    static Job Make(Ref<Node> to, Vec3 end);
    static Job Make(Ref<Node> to, Vec3 start, Vec3 end);
};

struct LookAt {
    static Job Make(Ref<Node> to, Ref<Node> from);
    static Job Make(Ref<Node> to, Vec3 from);
};

struct LocalLookAt {
    static Job Make(Ref<Node> to, Vec3 from);  ///< A point in the parent's space.
};

/// Vectors are Euler angles.
struct Rotation {
    static Job Make(Ref<Node> to, Vec3 end);
    static Job Make(Ref<Node> to, Vec3 start, Vec3 end);
    static Job Make(Ref<Node> to, Quat end);
    static Job Make(Ref<Node> to, Quat start, Quat end);
};

struct LocalRotation {
    static Job Make(Ref<Node> to, Vec3 end);
    static Job Make(Ref<Node> to, Vec3 start, Vec3 end);
    static Job Make(Ref<Node> to, Quat end);
    static Job Make(Ref<Node> to, Quat start, Quat end);
};

struct Scale {
    static Job Make(Ref<Node> to, Vec3 end);
    static Job Make(Ref<Node> to, Vec3 start, Vec3 end);
};

/// Of a mesh's or a sprite's material, or of a widget.
struct Tint {
    static Job Make(Renderer* to, Color end);
    static Job Make(Renderer* to, Color start, Color end);
    static Job Make(Graphic* to, Color end);
    static Job Make(Graphic* to, Color start, Color end);
};

template <class Kind>
struct Once {
    template <class To, class Value>
    Token operator()(To&& to, Value&& end, const Params& args, DoneCallback doneCallback = nullptr) const {
        return TweenManual(Kind::Make(to, end), args, std::move(doneCallback));
    }

    template <class To, class Value>
    Token operator()(To&& to, Value start, Value end, const Params& args, DoneCallback doneCallback = nullptr) const {
        return TweenManual(Kind::Make(to, start, end), args, std::move(doneCallback));
    }
};

template <class Kind>
struct Looped {
    template <class To, class Value>
    Token operator()(To&& to, Value&& end, const Params& args) const {
        return LoopManual(Kind::Make(to, end), args);
    }

    template <class To, class Value>
    Token operator()(To&& to, Value start, Value end, const Params& args) const {
        return LoopManual(Kind::Make(to, start, end), args);
    }
};

}  // namespace Jobs

inline constexpr Jobs::Once<Jobs::Position> TweenPosition;
inline constexpr Jobs::Looped<Jobs::Position> LoopPosition;
inline constexpr Jobs::Once<Jobs::LocalPosition> TweenLocalPosition;
inline constexpr Jobs::Looped<Jobs::LocalPosition> LoopLocalPosition;
inline constexpr Jobs::Once<Jobs::LookAt> TweenLookAt;
inline constexpr Jobs::Looped<Jobs::LookAt> LoopLookAt;
inline constexpr Jobs::Once<Jobs::LocalLookAt> TweenLocalLookAt;
inline constexpr Jobs::Looped<Jobs::LocalLookAt> LoopLocalLookAt;
inline constexpr Jobs::Once<Jobs::Rotation> TweenRotation;
inline constexpr Jobs::Looped<Jobs::Rotation> LoopRotation;
inline constexpr Jobs::Once<Jobs::LocalRotation> TweenLocalRotation;
inline constexpr Jobs::Looped<Jobs::LocalRotation> LoopLocalRotation;
inline constexpr Jobs::Once<Jobs::Scale> TweenScale;
inline constexpr Jobs::Looped<Jobs::Scale> LoopScale;
inline constexpr Jobs::Once<Jobs::Tint> TweenColor;
inline constexpr Jobs::Looped<Jobs::Tint> LoopColor;

}  // namespace Quillfen::Util::TweenUtil
