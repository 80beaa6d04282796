#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace Engine {

/// What stands behind `Physics`: a proxy for every collider, and the pairs of them that are close.
///
/// Only colliders that report a change are looked at. Each has a loose box in the broad phase, and looks for new
/// neighbours only when it leaves that box. After a step, a pair exists exactly for each two `Presence`s that meet.
class ContactWorld {
public:
    static ContactWorld& Get();

    int Add(Collider& collider);
    void Remove(int index);
    void Enable(int index);
    /// The box stays in the broad phase, so that pooled objects come back without an allocation.
    void Disable(int index);
    void MarkChanged(int index);
    void SkipSweep(int index);

    void SetLayersMeet(int layer, int otherLayer, bool meet);
    bool LayersMeet(int layer, int otherLayer) const;

    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask);
    void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& found);
    void Step(float delta);

private:
    /// All that decides whether two proxies form a pair.
    struct Presence {
        Extent box;
        LayerMask layer = 0;  ///< None while it is disabled.
        LayerMask meets = 0;
        bool isTrigger = false;

        bool Meets(const Presence& other) const {
            return (meets & other.layer) != 0 && (isTrigger || other.isTrigger) && box.Overlaps(other.box);
        }
    };

    /// Kept apart from the proxies, since every pair reads it in every step.
    struct Status {
        std::uint32_t serial = 0;  ///< Changes on disabling, which ends its pairs and its queued contacts.
        bool isEnabled = false;
        bool isChanged = false;   ///< Its solid is out of date.
        bool isMoved = false;     ///< Since the last step.
        bool isReplaced = false;  ///< Its presence is not that of the last step.
        bool isTeleported = false;
        bool isSwept = false;
    };

    struct Proxy {
        Solid solid;
        Presence presence;
        Vec3 steppedCenter;
        Vec3 way;  ///< What this step sweeps; zero for most.
        Collider* collider = nullptr;
        Presence stepped;  ///< As the pairs know it.
    };

    /// One use of a proxy, from enabling to disabling.
    struct Side {
        int index = 0;
        std::uint32_t serial = 0;
    };

    struct Pair {
        Side first;
        Side second;
        bool isTouching = false;
        bool isGrazing = false;  ///< It touched only on the way, so it needs a test even if neither moves again.
    };

    struct Notice {
        Node::Contact contact{};
        float time = 0.0f;  ///< The share of the step at which it happened.
        ObjectId firstId = 0;
        ObjectId secondId = 0;
        Side first;
        Side second;
    };

    ContactWorld();

    bool IsLive(Side side) const { return _statuses[side.index].serial == side.serial; }

    void Refresh(int index);
    void Fit(int index, Vec3 travel);
    void PrepareQuery();
    void FitMoved(float delta);
    void FindPairs();
    bool UpdatePair(Pair& pair);
    void Queue(Node::Contact contact, const Pair& pair, float time = 1.0f);
    void SendNotices();

    std::array<LayerMask, Layers::Count> _matrix{};
    BroadPhase _broadPhase;
    std::vector<Proxy> _proxies;
    std::vector<Status> _statuses;
    std::vector<int> _free;
    std::vector<int> _changed;
    std::vector<int> _moved;
    std::vector<int> _replaced;
    std::vector<Pair> _pairs;
    std::vector<Notice> _notices;
};

}  // namespace Engine
