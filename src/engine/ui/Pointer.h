#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Node;

/// What one finger is doing. Positions are screen pixels from the lower left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last event of this finger.
    Vec2 pressPosition;
    Ref<Node> target;  ///< The node of the graphic that was pressed.
};

// Components take pointers by implementing these. A press goes from the topmost pointer target up to the first node
// with an enabled down, up or click handler, and there to all of that node's handlers. A drag looks for its own node
// in the same way.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Wherever the finger lifts; also when focus is lost, the app pauses, or a drag takes the finger away.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// After `OnPointerUp`, when the finger lifted over the widget that it pressed and dragged nothing.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// The nodes that get the press and the drag of a finger that lands on `target`, or null.
Node* FindPressReceiver(Node& target);
Node* FindDragReceiver(Node& target);

}  // namespace Engine
