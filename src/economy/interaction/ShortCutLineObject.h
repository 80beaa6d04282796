#pragma once

#include "economy/interaction/ShortCutObjectBase.h"

namespace Zentoria::ArcadeWorld::Interaction {

/// A wide ledge that can be jumped anywhere: the jump ends as far along the end line as it began along the start line.
class ShortCutLineObject final : public ShortCutObjectBase {
public:
    Vec3 StartPoint() const override { return _startPoint; }
    Vec3 EndPoint() const override { return _endPoint; }
    Vec3 LookingPoint() const override { return _endPoint; }

    /// Zero, with an error line, when a point is missing.
    Vec3 GetEndPos(Vec3 enteringPlayerPos) const;

    // Set by the template.
    Ref<Node> _tf_StartPoint_A;
    Ref<Node> _tf_StartPoint_B;
    Ref<Node> _tf_EndPoint_A;
    Ref<Node> _tf_EndPoint_B;

private:
    void OnStartShortCutMove(IShortCutUsable& target) override;

    // Of the present jump.
    Vec3 _startPoint;
    Vec3 _endPoint;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
