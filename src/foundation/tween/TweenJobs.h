#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "foundation/Quillfen.h"

namespace Quillfen::Util::TweenUtil {

/// Knows a target and can put it anywhere between a start and an end.
class ITweenJob {
public:
    virtual ~ITweenJob() = default;

    /// The target is gone.
    virtual bool IsInvalid() const = 0;
    /// 0 is the start and 1 the end; other ratios extrapolate.
    virtual void Set(float ratio) = 0;
    // Exactly, free of rounding.
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
};

/// Moves one property of an object in a straight line.
template <class Target, class Value, void (Target::*Write)(Value)>
class LinearJob final : public ITweenJob {
public:
    LinearJob(Target& to, Value start, Value end) : _to(to), _start(start), _end(end), _gap(end - start) {}

    bool IsInvalid() const override { return !_to; }
    void Set(float ratio) override { std::invoke(Write, *_to, _start + _gap * ratio); }
    void SetStart() override { std::invoke(Write, *_to, _start); }
    void SetEnd() override { std::invoke(Write, *_to, _end); }

private:
    Ref<Target> _to;
    Value _start;
    Value _end;
    Value _gap;
};

/// Turns a node, in its own frame, by the difference of two sets of Euler angles. That may be the long way round, and
/// from 0 to 360 is a full turn.
template <void (Node::*Write)(Quat)>
class RotationJob final : public ITweenJob {
public:
    RotationJob(Node& to, Vec3 start, Vec3 end)
        : _to(to), _start(Math::Euler(start)), _end(Math::Euler(end)), _gap(end - start) {}
    RotationJob(Node& to, Quat start, Quat end)
        : _to(to), _start(start), _end(end), _gap(Math::EulerAngles(end) - Math::EulerAngles(start)) {}

    bool IsInvalid() const override { return !_to; }
    void Set(float ratio) override { std::invoke(Write, *_to, _start * Math::Euler(_gap * ratio)); }
    void SetStart() override { std::invoke(Write, *_to, _start); }
    void SetEnd() override { std::invoke(Write, *_to, _end); }

private:
    Ref<Node> _to;
    Quat _start;
    Quat _end;
    Vec3 _gap;
};

using WorldPositionJob = LinearJob<Node, Vec3, &Node::SetPosition>;
using LocalPositionJob = LinearJob<Node, Vec3, &Node::SetLocalPosition>;
using ScaleJob = LinearJob<Node, Vec3, &Node::SetLocalScale>;
using WorldRotationJob = RotationJob<&Node::SetRotation>;
using LocalRotationJob = RotationJob<&Node::SetLocalRotation>;

/// Hands the ratio to a callback. It is invalid once `to`, when that is a pointer or a `Ref`, is null.
template <class T>
class ManualJob final : public ITweenJob {
public:
    using Interpolate = Callback<const T&, float>;

    ManualJob(T to, Interpolate interpolate) : _to(std::move(to)), _interpolate(std::move(interpolate)) {}

    bool IsInvalid() const override {
        if constexpr (std::is_pointer_v<T> || requires { _to.operator->(); }) {
            return !_to;
        }
        return false;
    }
    void Set(float ratio) override { _interpolate(_to, ratio); }
    void SetStart() override { Set(0.0f); }
    void SetEnd() override { Set(1.0f); }

private:
    T _to;
    Interpolate _interpolate;
};

}  // namespace Quillfen::Util::TweenUtil
