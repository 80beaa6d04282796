#pragma once

#include <vector>

#include "runtime/scenery/BoingReactor.h"

namespace Zentoria::Common {

/// Hides a piece of scenery far from the hunter and lets it sway when he brushes past. The template starts with the
/// model inactive and the reactors disabled. Scenery stands still, so its place is taken when it is enabled.
///
/// The world holds thousands of these, so they have no per-frame call each: one watch measures them all once a frame
/// from a compact list, and calls on one only when the hunter crosses one of its distances.
class BoingEnableManager : public BehaviourBase {
public:
    static constexpr float EnableDistance = 2.0f;
    static constexpr float VisibleDistance = 23.0f;

    bool BoingEnable() const { return _boingEnable; }
    void SetBoingEnable(bool enable);
    bool ModelVisible() const { return _modelVisible; }
    void SetModelVisible(bool visible);

    // Set by the template.
    bool _useModelDisapear_WhenFaraway = true;
    std::vector<Ref<BoingReactor>> _boingList;
    Ref<Node> _model;

private:
    friend class BoingEnableWatch;

    void OnEnable() override;
    void OnDisable() override;
    /// With the squared distance from the hunter.
    void Measure(float squared);
    void Mirror() const;

    bool _boingEnable = false;
    bool _modelVisible = false;
    int _slot = -1;  ///< In the watch's list while enabled.
};

/// Lets its plants sway while the hunter touches its trigger.
class BoingEnableController : public BehaviourBase {
public:
    static inline Event<bool> BoingSystemEnable;

    // Set by the template.
    std::vector<Ref<BoingReactor>> _reactors;

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int _targetLayer = -1;
};

}  // namespace Zentoria::Common
