#pragma once

#include "Zentoria.h"

namespace Engine {
class SphereCollider;
}

namespace Zentoria::Common {

/// While enabled, makes the meshes at and below its node stand out with a tint.
class Outlinable final : public BehaviourBase {
public:
    // Set by the template.
    Color _tint = Color::Hex(0x2e2a14);

private:
    void OnEnable() override { Tint(_tint); }
    void OnDisable() override { Tint(Color::Black()); }

    static void Tint(const Node& node, Color tint);
    void Tint(Color tint) const { Tint(GetNode(), tint); }
};

/// Marks the hunter's trigger within which objects stand out.
class OutlinableController final : public BehaviourBase {
public:
    // Set by the template.
    Ref<SphereCollider> _collider;  ///< On the same node.
};

/// Switches its outline on while it is enabled and an `OutlinableController` touches it. Each activation starts it
/// plain, since a pooled object comes back from far away and out of touch.
class OutlinableObject : public BehaviourBase {
public:
    /// Either way the outline goes off, to wait for the next touch.
    void SetUseOutlinable(bool /*enable*/) { _outlinable->SetEnabled(false); }

    // Set by the template.
    Ref<Outlinable> _outlinable;

private:
    void OnEnable() override { _outlinable->SetEnabled(false); }
    void OnTriggerEnter(Collider& other) override { OnTouch(other, true); }
    void OnTriggerExit(Collider& other) override { OnTouch(other, false); }

    void OnTouch(const Collider& other, bool touching);
};

}  // namespace Zentoria::Common
