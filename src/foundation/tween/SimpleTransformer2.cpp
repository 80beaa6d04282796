/*
 * Moves nodes to poses looked up by key, at once or over time along a curve that is also looked up
 * by key. The timed changes check the target and keys first, then start a routine that writes the
 * target's transform step by step and sets the exact end before calling back. The pose and curve
 * tables are filled by InitSet, which the lookups call themselves, so they also work before Start
 * has run. Shake needs no keys and reports no end.
 */
#include "foundation/tween/SimpleTransformer2.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace Quillfen::Util::SimpleTF {

namespace {

using EOption = SimpleTransformer2::EOption;
using EUpdateOption = SimpleTransformer2::EUpdateOption;

struct Pose {
    static Pose Of(const Node& node) { return {node.Position(), node.Rotation(), node.LocalScale()}; }

    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// True when at least one of the parts is set, not necessarily all: Position | Scale is 5, and 5 &
// 2 is 0, so Rotation is left alone.
bool Has(EOption option, EOption parts) {
    return (Enum::ToInt(option) & Enum::ToInt(parts)) != 0;
}

void Apply(Node& target, EOption option, const Pose& pose) {
    if (Has(option, EOption::Position)) {
        target.SetPosition(pose.position);
    }
    if (Has(option, EOption::Rotation)) {
        target.SetRotation(pose.rotation);
    }
    if (Has(option, EOption::Scale)) {
        target.SetLocalScale(pose.scale);
    }
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    // A quaternion and its negative are the same rotation. When the dot product is negative,
    // flipping the end's sign makes the blend take the shorter way round.
    const Quat nearer = glm::dot(from.rotation, to.rotation) < 0.0f ? -to.rotation : to.rotation;
    // A factor of 1.2 goes a fifth of the way past the end, which lets a curve overshoot. The
    // weighted sum of two quaternions is generally not of unit length, so it is normalized before
    // use as a rotation.
    return {Math::LerpUnclamped(from.position, to.position, t), glm::normalize(from.rotation * (1.0f - t) + nearer * t),
            Math::LerpUnclamped(from.scale, to.scale, t)};
}

Vec3 Scattered(Vec3 point, Vec3 spread) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // Each axis moves by up to half its spread either way: a spread of 4 adds between -2 and
        // 2, and 0 leaves the axis unchanged.
        point[axis] += spread[axis] * Random().Range(-0.5f, 0.5f);
    }
    return point;
}

// The begin pose is a copy taken at the start, while the end is a node read again at each step.
// The curve is a plain pointer into _curveSet, so that entry must stay in place while the routine
// runs.
Routine Co_Change(Ref<Node> target, EOption option, float duration, Pose begin, Ref<Node> end, const Curve* curve,
                  Callback<> done, bool isClamped) {
    for (float timer = 0.0f; timer < duration && target && end; timer += Time::Delta()) {
        const float factor = curve->Evaluate(timer / duration);
        Apply(*target, option, Blend(begin, Pose::Of(*end), isClamped ? Math::Clamp01(factor) : factor));
        co_await NextFrame();
    }
    // Reached at once when the duration is 0, which makes the change immediate. If either node has
    // gone, the pose is skipped but the callback still runs.
    if (target && end) {
        Apply(*target, option, Pose::Of(*end));
    }
    done();
}

Routine Co_ChangePositionBezier(Ref<Node> target, EUpdateOption updateOption, float duration, Vec3 middle, Vec3 end,
                                const Curve* curve, Callback<> done) {
    // The path starts wherever the target is when the routine begins; the middle and end are
    // already fixed points.
    const Vec3 start = target->Position();
    for (float timer = 0.0f; timer < duration && target; timer += Time::Delta()) {
        target->SetPosition(SimpleTransformer2::LerpBezier(start, middle, end, curve->Evaluate(timer / duration)));
        if (updateOption == EUpdateOption::FixedUpdate) {
            co_await NextFixedStep();
        } else {
            co_await NextFrame();
        }
    }
    if (target) {
        target->SetPosition(end);
    }
    done();
}

Routine Co_Shake(Ref<Node> target, float duration, int count, float maxRange, float ratio, bool toSmall) {
    // Shake makes sure that count is above 0. The way back is an extra swing, so a duration of 1
    // with a count of 4 gives swings of 0.25 and about 1.25 seconds in all.
    const float interval = duration / static_cast<float>(count);
    const Vec3 origin = target->Position();
    // With a maximum of 8, a ratio of 0.5 and a count of 3, shrinking swings reach 8, 4, 2 and
    // growing ones 1, 2, 4.
    float range = toSmall ? maxRange : SimpleTransformer2::CalcShakeToLargeRange(maxRange, ratio, count);
    for (int i = 0; i <= count && target; ++i) {
        // Read back from the node because the inner loop stops short of the swing's end; starting
        // from the planned end would cause a small jump.
        const Vec3 begin = target->Position();
        const Vec3 end = i == count ? origin : origin + Math::FromHeading(Random().Range(0.0f, 360.0f)) * range;
        for (float timer = 0.0f; timer < interval && target; timer += Time::Delta()) {
            target->SetPosition(Math::Lerp(begin, end, timer / interval));
            co_await NextFrame();
        }
        // Growing divides by the ratio, so a ratio of 0 is multiplied instead; the range is then
        // already 0 and stays there.
        range = toSmall || ratio == 0.0f ? range * ratio : range / ratio;
    }
    if (target) {
        target->SetPosition(origin);
    }
}

}  // namespace

void SimpleTransformer2::InitSet() {
    if (std::exchange(_initedSet, true)) {
        return;
    }
    for (const Ref<SimpleTransformInfo>& info : _infos) {
        if (info) {
            // Entries are stored by hash alone, so when a key occurs twice the later one in the
            // list wins. The same holds for the curves.
            _infoSet[Strings::Hash(info->Key)] = info->GetNode();
        }
    }
    for (const CurveInfo& info : _curves) {
        _curveSet[Strings::Hash(info.Key)] = info.Curve;
    }
}

Node* SimpleTransformer2::GetTransform(std::string_view key) {
    InitSet();
    const auto found = _infoSet.find(Strings::Hash(key));
    // An empty key is never found, even if an entry in the list has one.
    return !key.empty() && found != _infoSet.end() ? found->second.Get() : nullptr;
}

Vec3 SimpleTransformer2::GetPosition(std::string_view key) {
    const Node* pose = GetTransform(key);
    // Zero can also be a real position; call GetTransform to tell that from an unknown key.
    return pose != nullptr ? pose->Position() : Math::Zero;
}

Vec3 SimpleTransformer2::GetRotation(std::string_view key) {
    const Node* pose = GetTransform(key);
    return pose != nullptr ? pose->EulerAngles() : Math::Zero;
}

Vec3 SimpleTransformer2::GetScale(std::string_view key) {
    const Node* pose = GetTransform(key);
    return pose != nullptr ? pose->LocalScale() : Math::Zero;
}

const Curve* SimpleTransformer2::GetCurve(std::string_view key) {
    InitSet();
    const auto found = _curveSet.find(Strings::Hash(key));
    return !key.empty() && found != _curveSet.end() ? &found->second : nullptr;
}

void SimpleTransformer2::ChangeImmediate(Node* target, EOption option, std::string_view endKey) {
    if (target == nullptr) {
        Log::Error("[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
    } else if (endKey.empty()) {
        Log::Error("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
    } else if (const Node* end = GetTransform(endKey)) {
        Apply(*target, option, Pose::Of(*end));
    } else {
        Log::Error("[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: {}", endKey);
    }
}

RoutineHandle SimpleTransformer2::Change(Node* target, EOption option, float duration, std::string_view endKey,
                                         std::string_view curveKey, Callback<> doneCallback, bool isClamped) {
    // No begin key means starting from the target's present pose. An empty begin key is different:
    // CanStart refuses it.
    return Change(target, option, duration, std::nullopt, endKey, curveKey, std::move(doneCallback), isClamped);
}

RoutineHandle SimpleTransformer2::Change(Node* target, EOption option, float duration,
                                         std::optional<std::string_view> beginKey, std::string_view endKey,
                                         std::string_view curveKey, Callback<> doneCallback, bool isClamped) {
    if (CanStart("Change", target, "시작", beginKey, endKey, curveKey)) {
        if (Has(option, EOption::Position | EOption::Rotation | EOption::Scale)) {
            // CanStart has already found the begin, end and curve, so the lookups here can be used
            // without another null check.
            const Pose begin = Pose::Of(beginKey ? *GetTransform(*beginKey) : *target);
            return StartRoutine(Co_Change(target, option, duration, begin, GetTransform(endKey), GetCurve(curveKey),
                                          std::move(doneCallback), isClamped));
        }
        Log::Error("[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: {}", Enum::ToInt(option));
    }
    // Both refusals end here, a failed check and an option with none of the three flags, so a
    // caller waiting for the callback is not left hanging.
    doneCallback();
    return {};
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Node* target, EUpdateOption updateOption, float duration,
                                                       std::string_view middleKey, std::string_view endKey,
                                                       std::string_view curveKey, Callback<> doneCallback) {
    // With zero ranges the points are not scattered, so the path uses the poses exactly.
    return ChangeRangePositionBezier(target, updateOption, duration, middleKey, Math::Zero, endKey, Math::Zero,
                                     curveKey, std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Node* target, EUpdateOption updateOption, float duration,
                                                            std::string_view middleKey, Vec3 middleRange,
                                                            std::string_view endKey, Vec3 endRange,
                                                            std::string_view curveKey, Callback<> doneCallback) {
    if (!CanStart("ChangeBezier", target, "중간", middleKey, endKey, curveKey)) {
        doneCallback();
        return {};
    }
    // Both points are drawn once, before the routine starts. Unlike in Change, a pose that moves
    // later does not bend the path.
    const Vec3 middle = Scattered(GetPosition(middleKey), middleRange);
    const Vec3 end = Scattered(GetPosition(endKey), endRange);
    return StartRoutine(Co_ChangePositionBezier(target, updateOption, duration, middle, end, GetCurve(curveKey),
                                                std::move(doneCallback)));
}

void SimpleTransformer2::Shake(Node* target, float duration, int shakingCount, float maxRange, float rangeRatio,
                               bool toSmall) {
    if (target != nullptr && shakingCount > 0) {
        StartRoutine(Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
    }
}

float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count) {
    // Works back from the largest range to the first one: 8 with a ratio of 0.5 and a count of 3
    // gives 1. A negative count is taken as 0 and returns the range unchanged.
    return range * std::pow(ratio, static_cast<float>(std::max(count, 0)));
}

Vec3 SimpleTransformer2::LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float t) {
    const float rest = 1.0f - t;
    // The middle only pulls the path toward itself: at t = 0.5 the weights are 0.25, 0.5 and 0.25,
    // so the curve generally does not pass through it.
    return rest * rest * start + 2.0f * rest * t * middle + t * t * end;
}

bool SimpleTransformer2::CanStart(std::string_view operation, const Node* target, std::string_view viaName,
                                  std::optional<std::string_view> viaKey, std::string_view endKey,
                                  std::string_view curveKey) {
    struct Need {
        std::string_view name;
        std::optional<std::string_view> key;
        bool isFound;
    };
    // A missing via key counts as found, since the change then starts from the target itself. The
    // order here is the order in which problems are logged.
    const auto needs = std::to_array<Need>({{viaName, viaKey, !viaKey || GetTransform(*viaKey) != nullptr},
                                            {"끝", endKey, GetTransform(endKey) != nullptr},
                                            {"커브", curveKey, GetCurve(curveKey) != nullptr}});
    if (target == nullptr) {
        Log::Error("[SimpleTransformer2.{}] 타겟을 찾을 수 없습니다.", operation);
        return false;
    }
    // Empty keys are checked across the whole list first, so an empty curve key is reported before
    // an unknown end key.
    for (const Need& need : needs) {
        if (need.key && need.key->empty()) {
            Log::Error("[SimpleTransformer2.{}] {} 정보의 키가 없습니다.", operation, need.name);
            return false;
        }
    }
    for (const Need& need : needs) {
        if (!need.isFound) {
            // The key can be read here because an entry without one was marked as found above.
            Log::Error("[SimpleTransformer2.{}] {} 정보를 찾을 수 없습니다. key: {}", operation, need.name, *need.key);
            return false;
        }
    }
    return true;
}

}  // namespace Quillfen::Util::SimpleTF
