#pragma once

#include "Zentoria.h"

namespace Zentoria::Common {

/// A ready-made effect of the `FXPool`. It plays for a set time and then parks itself.
class FXBase : public BehaviourBase {
public:
    /// Makes its present parent the place where it parks.
    virtual void Init();
    virtual void Play();
    virtual void Stop();
    bool IsPlaying() const { return _isPlaying; }

    void SetParent(Node* target) { GetNode().SetParent(target); }
    void SetPosition(Vec3 worldPosition) { GetNode().SetPosition(worldPosition); }
    void SetRotation(Quat worldRotation) { GetNode().SetRotation(worldRotation); }
    void SetLocalScale(Vec3 localScale) { GetNode().SetLocalScale(localScale); }
    /// Follows the target until it stops.
    void SetTrace(Node* traceTarget, Vec3 offset);

    /// Without a child root these two move and turn the effect itself, relative to how it stands.
    virtual void SetPositionChildRoot(Vec3 localPosition);
    virtual void SetRotationChildRoot(Quat localRotation);

    // Set by the template.
    bool _isInfinite = false;
    float _timeLength = 3.0f;  ///< Seconds on the engine's clock.
    Ref<Node> _childRoot;      ///< Optional.

protected:
    void Update() override;

private:
    void FollowTrace();

    Ref<Node> _owner;
    bool _isPlaying = false;
    double _lastUsedAt = 0.0;
    Ref<Node> _traceTarget;
    Vec3 _traceOffset;
};

}  // namespace Zentoria::Common
