/*
 * Builds the jobs that the tween function objects run. The shorter overloads read from the scene
 * what the caller left out, either the target's present value or the position of a second node,
 * and hand over to the overload that takes a start and an end, where the job is made. Looking at
 * something is first turned into a rotation. Nothing is kept between calls, so a job does not
 * follow a node whose position it was given.
 */
#include "foundation/tween/TweenUtil.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Quillfen::Util::TweenUtil::Jobs {

namespace {

/// A sprite renderer keeps its colour in its material too.
using MaterialColorJob = LinearJob<Renderer, Color, &Renderer::SetColor>;
using GraphicColorJob = LinearJob<Graphic, Color, &Graphic::SetColor>;

// Accepts a `Ref` as well as a raw pointer. The overloads that read the scene call it before their
// first access, and those that make the job call it again because they can be called directly.
template <class Pointer>
auto& Target(const Pointer& to) {
    if (!to) {
        throw std::invalid_argument(Except_ToNull);
    }
    return *to;
}

/// A missing target is reported before a missing second node.
Vec3 PositionOf(Ref<Node> from, Ref<Node> to) {
    Target(to);
    if (!from) {
        throw std::invalid_argument(Except_FromNull);
    }
    return from->Position();
}

}  // namespace

Job Position::Make(Ref<Node> to, Ref<Node> from) {
    return Make(to, PositionOf(from, to));
}

Job Position::Make(Ref<Node> to, Vec3 end) {
    return Make(to, Target(to).Position(), end);
}

Job Position::Make(Ref<Node> to, Vec3 start, Vec3 end) {
    return std::make_unique<WorldPositionJob>(Target(to), start, end);
}

Job LocalPosition::Make(Ref<Node> to, Vec3 end) {
    return Make(to, Target(to).LocalPosition(), end);
}

Job LocalPosition::Make(Ref<Node> to, Vec3 start, Vec3 end) {
    return std::make_unique<LocalPositionJob>(Target(to), start, end);
}

Job LookAt::Make(Ref<Node> to, Ref<Node> from) {
    return Make(to, PositionOf(from, to));
}

Job LookAt::Make(Ref<Node> to, Vec3 from) {
    // The direction runs from the target to the point: a target at (1, 0, 0) looking at (1, 0, 5)
    // uses (0, 0, 5).
    return Rotation::Make(to, Math::LookRotation(from - Target(to).Position()));
}

Job LocalLookAt::Make(Ref<Node> to, Vec3 from) {
    // `LocalPosition` is in the parent's space, so the subtraction has a meaning only if `from` is
    // too.
    return LocalRotation::Make(to, Math::LookRotation(from - Target(to).LocalPosition()));
}

Job Rotation::Make(Ref<Node> to, Vec3 end) {
    // The start is read as angles, not as a quaternion, so that the job can subtract like from
    // like: from 90 to 450 stays a gap of 360, though both are the same orientation.
    return Make(to, Target(to).EulerAngles(), end);
}

Job Rotation::Make(Ref<Node> to, Vec3 start, Vec3 end) {
    return std::make_unique<WorldRotationJob>(Target(to), start, end);
}

Job Rotation::Make(Ref<Node> to, Quat end) {
    return Make(to, Target(to).Rotation(), end);
}

Job Rotation::Make(Ref<Node> to, Quat start, Quat end) {
    // The job takes the gap from the Euler angles of both quaternions. If one axis reads 350 at
    // the start and 10 at the end, it turns by -340 and not by 20.
    return std::make_unique<WorldRotationJob>(Target(to), start, end);
}

Job LocalRotation::Make(Ref<Node> to, Vec3 end) {
    return Make(to, Target(to).LocalEulerAngles(), end);
}

Job LocalRotation::Make(Ref<Node> to, Vec3 start, Vec3 end) {
    return std::make_unique<LocalRotationJob>(Target(to), start, end);
}

Job LocalRotation::Make(Ref<Node> to, Quat end) {
    return Make(to, Target(to).LocalRotation(), end);
}

Job LocalRotation::Make(Ref<Node> to, Quat start, Quat end) {
    return std::make_unique<LocalRotationJob>(Target(to), start, end);
}

Job Scale::Make(Ref<Node> to, Vec3 end) {
    return Make(to, Target(to).LocalScale(), end);
}

Job Scale::Make(Ref<Node> to, Vec3 start, Vec3 end) {
    return std::make_unique<ScaleJob>(Target(to), start, end);
}

Job Tint::Make(Renderer* to, Color end) {
    return Make(to, Target(to).GetColor(), end);
}

Job Tint::Make(Renderer* to, Color start, Color end) {
    // The raw pointer has to be valid during this call only. The job keeps a `Ref` of its own and
    // reports through `IsInvalid` when that has become null.
    return std::make_unique<MaterialColorJob>(Target(to), start, end);
}

Job Tint::Make(Graphic* to, Color end) {
    return Make(to, Target(to).GetColor(), end);
}

Job Tint::Make(Graphic* to, Color start, Color end) {
    return std::make_unique<GraphicColorJob>(Target(to), start, end);
}

}  // namespace Quillfen::Util::TweenUtil::Jobs
