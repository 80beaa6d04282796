/*
 * Turns pointer and keyboard reports into calls on the components of interface nodes. The
 * functions for hosts append messages to a queue in one static state, and Dispatch takes that
 * queue and delivers it in order. Each finger keeps a record from its press to its lift of the
 * node it pressed and the node it may drag, so later calls go to nodes chosen at the press, not to
 * whatever lies under the finger by then. Nothing here locks, so queueing and dispatching must
 * share a thread.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Pointer.h"

namespace Engine::Input {

namespace {

/// How far a finger may slip, in canvas units, and still click.
constexpr float DragThreshold = 14.0f;

struct Message {
    enum class Kind { Down, Move, Up, LoseFocus, Text, Key };

    Kind kind;
    int pointerId = 0;
    Vec2 position;
    Key key = Key::Enter;
    std::string text;
};

struct Finger {
    PointerEvent event;
    // Gets the up call and perhaps a click. Emptied when a drag starts on a different node, so
    // that Lift sends it no second up.
    Ref<Node> pressed;
    Ref<Node> dragged;
    float dragThreshold = 0.0f;  ///< Pixels.
    bool isDragging = false;
};

struct State {
    std::vector<Message> queue;
    std::vector<Message> inDelivery;
    std::vector<Finger> fingers;  ///< In the order they came down.
    Vec2 primaryPosition;
    std::string typed;
    bool wasPaused = false;
};

State& GetState() {
    static State state;
    return state;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    // By index: a handler may add components.
    for (std::size_t index = 0; node && index < node->Components().size(); ++index) {
        Component& component = *node->Components()[index];
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled()) {
            // Caught for each component, so one that throws does not keep the event from those
            // after it.
            try {
                (handler->*callback)(event);
            } catch (...) {
                Log::CurrentException(node->Path());
            }
        }
    }
}

std::vector<Finger>::iterator FindFinger(int pointerId) {
    return std::ranges::find(GetState().fingers, pointerId, [](const Finger& each) { return each.event.pointerId; });
}

void Track(Finger& finger, Vec2 position) {
    finger.event.delta = position - finger.event.position;
    finger.event.position = position;
    GetState().primaryPosition = GetState().fingers.front().event.position;
}

void Lift(std::vector<Finger>::iterator place, bool mayClick) {
    State& state = GetState();
    // A copy, because the erase destroys the record. Erasing first means the handlers below
    // already see one finger fewer.
    const Finger finger = *place;
    state.fingers.erase(place);

    // Decided before the up handlers run, since they may change what lies under the finger. A
    // press on one button released over another gives an up to the first and no click to either.
    const bool clicks = mayClick && !finger.isDragging && finger.pressed &&
                        Interface::PressReceiverAt(finger.event.position) == finger.pressed.Get();
    Send(finger.pressed, &IPointerUpHandler::OnPointerUp, finger.event);
    if (clicks) {
        Send(finger.pressed, &IPointerClickHandler::OnPointerClick, finger.event);
    }
    if (finger.isDragging) {
        Send(finger.dragged, &IDragHandler::OnEndDrag, finger.event);
    }
    if (!state.fingers.empty()) {
        state.primaryPosition = state.fingers.front().event.position;
    }
}

void LiftAll() {
    while (!GetState().fingers.empty()) {
        Lift(GetState().fingers.begin(), false);
    }
}

void Press(int pointerId, Vec2 position) {
    State& state = GetState();
    // A second down with the same id first closes the earlier press, keeping ids unique in the
    // list.
    if (const auto stale = FindFinger(pointerId); stale != state.fingers.end()) {
        Lift(stale, false);
    }

    Finger finger{.event = {.pointerId = pointerId, .position = position, .pressPosition = position}};
    if (const Graphic* target = Interface::HitTest(position)) {
        Node& node = target->GetNode();
        finger.event.target = node;
        finger.pressed = FindPressReceiver(node);
        finger.dragged = FindDragReceiver(node);
        // Canvas units become pixels here: 14 units at a scale factor of 2 make 28 pixels, which
        // Move compares with the distance from the press.
        finger.dragThreshold = DragThreshold * Canvas::Of(node)->ScaleFactor();
    }
    state.fingers.push_back(finger);
    state.primaryPosition = state.fingers.front().event.position;

    // Editing ends before the down call, so the handlers of this press find the edit finished. A
    // press on the edited field itself leaves it focused.
    if (InputField* field = InputField::Focused(); field != nullptr && &field->GetNode() != finger.pressed.Get()) {
        field->EndEdit();
    }
    Send(finger.pressed, &IPointerDownHandler::OnPointerDown, finger.event);
}

void Move(Finger& finger, Vec2 position) {
    if (position == finger.event.position) {
        return;
    }
    Track(finger, position);
    if (!finger.isDragging && finger.dragged &&
        Math::Distance(position, finger.event.pressPosition) >= finger.dragThreshold) {
        finger.isDragging = true;
        // A list that starts to scroll under a pressed button takes the finger over: the button
        // gets its up now and can no longer click. When one node is both, it keeps the press and
        // gets its up in Lift.
        if (finger.pressed.Get() != finger.dragged.Get()) {
            Send(std::exchange(finger.pressed, nullptr), &IPointerUpHandler::OnPointerUp, finger.event);
        }
        Send(finger.dragged, &IDragHandler::OnBeginDrag, finger.event);
    }
    if (finger.isDragging) {
        Send(finger.dragged, &IDragHandler::OnDrag, finger.event);
    }
}

void Deliver(const Message& message) {
    switch (message.kind) {
        case Message::Kind::Down: Press(message.pointerId, message.position); break;
        case Message::Kind::Move:
        case Message::Kind::Up:
            if (const auto finger = FindFinger(message.pointerId); finger != GetState().fingers.end()) {
                // An up is also a move, so the last stretch can still start a drag and the lift
                // sees the final position. Lift invalidates the iterator, so it comes last.
                Move(*finger, message.position);
                if (message.kind == Message::Kind::Up) {
                    Lift(finger, true);
                }
            }
            break;
        case Message::Kind::LoseFocus: LiftAll(); break;
        case Message::Kind::Text:
            if (InputField* field = InputField::Focused()) {
                field->Type(message.text);
            }
            break;
        case Message::Kind::Key:
            if (InputField* field = InputField::Focused()) {
                field->Press(message.key);
            }
            break;
    }
}

}  // namespace

void PointerDown(int pointerId, Vec2 position) {
    GetState().queue.push_back({Message::Kind::Down, pointerId, position});
}

void PointerMove(int pointerId, Vec2 position) {
    GetState().queue.push_back({Message::Kind::Move, pointerId, position});
}

void PointerUp(int pointerId, Vec2 position) {
    GetState().queue.push_back({Message::Kind::Up, pointerId, position});
}

void LoseFocus() {
    GetState().queue.push_back({Message::Kind::LoseFocus});
}

void TypeText(std::string_view text) {
    GetState().queue.push_back({.kind = Message::Kind::Text, .text = std::string(text)});
}

void PressKey(Key key) {
    GetState().queue.push_back({.kind = Message::Kind::Key, .key = key});
}

bool WantsText() {
    return InputField::Focused() != nullptr;
}

int FingerCount() {
    return static_cast<int>(GetState().fingers.size());
}

bool IsPointerHeld() {
    return FingerCount() > 0;
}

Vec2 PointerPosition() {
    return GetState().primaryPosition;
}

bool WasTyped(char letter) {
    return GetState().typed.find(letter) != std::string::npos;
}

void Dispatch() {
    State& state = GetState();
    state.typed.clear();
    // Both pausing and resuming end the presses in progress, without clicks.
    if (std::exchange(state.wasPaused, Application::IsPaused()) != Application::IsPaused()) {
        LiftAll();
    }
    // Messages queued by handlers during delivery land in the other vector and wait for the next
    // call, so the loop's iterators stay valid.
    state.inDelivery.swap(state.queue);
    for (const Message& message : state.inDelivery) {
        // Tested for each message before it is delivered: after an enter key ends an edit, letters
        // later in the same batch count as typed.
        if (!WantsText()) {
            state.typed += message.text;
        }
        try {
            Deliver(message);
        } catch (...) {
            Log::CurrentException("Input");
        }
    }
    state.inDelivery.clear();
}

}  // namespace Engine::Input
