#pragma once

#include <optional>
#include <unordered_map>

#include "foundation/Quillfen.h"

namespace Quillfen::Util::SimpleTF {

/// Makes its node a named pose: a world position, a world rotation and a local scale.
class SimpleTransformInfo final : public Component {
public:
    // Set by the template.
    std::string Key;
};

/// Moves, turns and scales nodes to poses that were placed by hand. A timed change that cannot start logs why and
/// calls back at once; one that is stopped never calls back.
class SimpleTransformer2 final : public Component {
public:
    struct CurveInfo {
        std::string Key;
        Engine::Curve Curve;
    };
    /// Flags, to combine with `|`.
    enum class EOption { Position = 1, Rotation = 2, Scale = 4 };
    friend constexpr EOption operator|(EOption a, EOption b) { return EOption{Enum::ToInt(a) | Enum::ToInt(b)}; }
    enum class EUpdateOption { Update, FixedUpdate };

    /// Reads the two lists, once; what joins them later is not seen.
    void InitSet();

    // Null or zero for an unknown key.
    Node* GetTransform(std::string_view key);
    Vec3 GetPosition(std::string_view key);
    Vec3 GetRotation(std::string_view key);
    Vec3 GetScale(std::string_view key);
    const Curve* GetCurve(std::string_view key);

    void ChangeImmediate(Node* target, EOption option, std::string_view endKey);
    /// Follows an end pose that moves. Unless `isClamped`, the curve may overshoot.
    RoutineHandle Change(Node* target, EOption option, float duration, std::string_view endKey,
                         std::string_view curveKey, Callback<> doneCallback, bool isClamped);
    RoutineHandle Change(Node* target, EOption option, float duration, std::optional<std::string_view> beginKey,
                         std::string_view endKey, std::string_view curveKey, Callback<> doneCallback, bool isClamped);
    RoutineHandle ChangePositionBezier(Node* target, EUpdateOption updateOption, float duration,
                                       std::string_view middleKey, std::string_view endKey, std::string_view curveKey,
                                       Callback<> doneCallback);
    /// Each range is the size of a box around its pose, in which the point is drawn.
    RoutineHandle ChangeRangePositionBezier(Node* target, EUpdateOption updateOption, float duration,
                                            std::string_view middleKey, Vec3 middleRange, std::string_view endKey,
                                            Vec3 endRange, std::string_view curveKey, Callback<> doneCallback);
    /// Level swings that shrink from `maxRange` or grow toward it, and one more back to the start.
    void Shake(Node* target, float duration, int shakingCount, float maxRange, float rangeRatio, bool toSmall);

    static float CalcShakeToLargeRange(float range, float ratio, int count);
    static Vec3 LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float t);

    // Set by the template.
    std::vector<Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;

private:
    void Start() override { InitSet(); }
    /// Logs the first thing that a timed change lacks. `via` is its begin or middle pose, called `viaName` in the log.
    bool CanStart(std::string_view operation, const Node* target, std::string_view viaName,
                  std::optional<std::string_view> viaKey, std::string_view endKey, std::string_view curveKey);

    bool _initedSet = false;
    std::unordered_map<std::uint32_t, Ref<Node>> _infoSet;  ///< Both by the hash of the key.
    std::unordered_map<std::uint32_t, Curve> _curveSet;
};

}  // namespace Quillfen::Util::SimpleTF
