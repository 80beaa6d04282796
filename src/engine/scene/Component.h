#pragma once

#include <concepts>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Collider;
class Node;

/// A piece of behaviour or data on a node, made by `Node::Add`. Override the callbacks you need, at any access level;
/// a type pays only for the per-frame callbacks that it overrides. An exception in one is logged and ends only that
/// call.
class Component : public Object {
public:
    /// Hide these in a subclass to run before (lower) or after (higher) other types within a phase.
    static constexpr int UpdateOrder = 0;
    static constexpr int LateUpdateOrder = 0;

    /// Valid from the constructor on.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component at the end of the frame; `GetNode().Destroy()` removes the whole node.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends for good when the node is deactivated or destroyed, but not when
    /// the component is only disabled. On an inactive node this logs an error and does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Component();

    /// Once, when the node is first active, after its template's values are set and before any `OnEnable` of the
    /// nodes that became active with it. Also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds it enabled; `Update` and `LateUpdate` wait for it.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Everything destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}

    /// The app went to the background (true) or came back (false).
    virtual void OnPause(bool /*paused*/) {}
    /// The app is about to end; nothing has been destroyed yet.
    virtual void OnQuit() {}

    // A collider of this node touches `other`, and at least one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // These two also reach inactive nodes and components that were never created, so that geometry is always valid.
    /// This node or one above it has another parent. `oldParent` is that of `moved`.
    virtual void OnParentChanged(Node& /*moved*/, Node* /*oldParent*/, bool /*keptWorldPose*/) {}
    /// A child was added, removed, moved among its siblings, switched on or off, or doomed.
    virtual void OnChildrenChanged() {}

private:
    friend class Application;
    friend class Node;
    friend class RoutineScheduler;
    friend class SceneGraph;
    friend class UpdateList;

    /// What the engine needs to know of a component's type.
    struct Traits {
        bool starts;
        bool updates;
        bool lateUpdates;
        bool wantsTriggerStay;
        int updateOrder;
        int lateUpdateOrder;
    };

    // A callback that is not overridden is still a member of `Component`; any other is of another type or out of reach.
    template <class T>
    static constexpr Traits TraitsOf() {
        using Plain = void (Component::*)();
        using Trigger = void (Component::*)(Collider&);
        return {.starts = !requires {requires std::same_as<decltype(&T::Start), Plain>;
    }
    , .updates = !requires { requires std::same_as<decltype(&T::Update), Plain>; },
      .lateUpdates = !requires { requires std::same_as<decltype(&T::LateUpdate), Plain>; },
      .wantsTriggerStay = !requires { requires std::same_as<decltype(&T::OnTriggerStay), Trigger>; },
      .updateOrder = T::UpdateOrder, .lateUpdateOrder = T::LateUpdateOrder,
};
}  // namespace Engine

/// Makes one of the calls above; an exception is logged and goes no further.
template <class... Params, class... Args>
void Call(void (Component::*callback)(Params...), Args&&... args) {
    try {
        (this->*callback)(std::forward<Args>(args)...);
    } catch (...) {
        ReportException();
    }
}
void ReportException() const;

// Each brings the component in line with its node; repeating one is harmless.
void CreateIfDue();
void EnableOrDisableIfDue();
void StartIfDue();
void JoinUpdates();

static inline Node* _nodeOfNext = nullptr;  ///< Handed from `Node::Add` to the constructor.

Node* _node;
const Traits* _traits = nullptr;
int _updateSlot = -1;
int _lateUpdateSlot = -1;
int _firstRoutine = -1;
bool _enabled = true;
bool _created = false;
bool _running = false;
bool _started = false;
bool _dying = false;  ///< Its destruction is under way: it can no longer be enabled or start routines.
}
;

}  // namespace Engine
