#pragma once

#include "economy/interaction/ShortCutObjectBase.h"

namespace Zentoria::ArcadeWorld::Interaction {

/// A shortcut between two fixed points, such as a ladder.
class ShortCutObject final : public ShortCutObjectBase {
public:
    Vec3 StartPoint() const override { return _tf_StartPoint->Position(); }
    Vec3 EndPoint() const override { return _tf_EndPoint->Position(); }
    Vec3 LookingPoint() const override { return _tf_LookingPoint->Position(); }

    // Set by the template.
    Ref<Node> _tf_StartPoint;
    Ref<Node> _tf_EndPoint;
    Ref<Node> _tf_LookingPoint;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
