/*
 * Moves a content rectangle by writing its anchored position, either under a finger or by its own
 * speed. During a drag OnDrag places the content and LateUpdate measures the speed that results;
 * afterwards LateUpdate lets Coast use that speed up. Both keep to the range that Travel computes
 * from the viewport and the content. The position remembered from the last frame serves to measure
 * the speed and to decide whether listeners hear of a move.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

// Raised to the power of the frame's seconds, so the slowing does not depend on the frame rate:
// half a second leaves about 0.37 of the speed.
constexpr float VelocityLeftAfterASecond = 0.135f;
/// How fast, per second, an overshoot fades, and how fast the speed that causes it does.
constexpr float SpringRate = 12.0f;
constexpr float OvershootBrakeRate = 30.0f;
/// How fast, per second, the measured speed follows the finger.
constexpr float VelocityTrackingRate = 20.0f;
/// How much of a finger's movement still pulls the content just beyond its end.
constexpr float OvershootGive = 0.55f;
// Canvas units a second. Exponential slowing alone would never reach zero.
constexpr float RestSpeed = 2.0f;
// A smaller overshoot is no longer sprung back, and a shorter travel counts as none.
constexpr float RestDistance = 0.1f;

/// Approaches the viewport's length but never reaches it.
float Resist(float overshoot, float viewLength) {
    // Only the divisor takes the absolute value, so the sign survives. An overshoot of 100 in a
    // view of 200 gives 55 / 1.275, about 43.
    return viewLength > 0.0f ? overshoot * OvershootGive / (std::abs(overshoot) * OvershootGive / viewLength + 1.0f)
                             : 0.0f;
}

}  // namespace

// With a travel from -300 to 0, an anchored position of -75 gives 75 / 300 = 0.25. The result is
// not clamped, so an overshoot reads below 0 or above 1. An axis with hardly any travel keeps its
// top-left value, which also avoids dividing by zero.
Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized = Align::TopLeft;
    if (_content) {
        const Rect travel = Travel();
        for (const Axis axis : {AxisX, AxisY}) {
            if (travel.Size()[axis] > RestDistance) {
                normalized[axis] = (travel.max[axis] - _content->AnchoredPosition()[axis]) / travel.Size()[axis];
            }
        }
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!_content) {
        return;
    }
    // Travel reads the content's size, which a queued layout may still change.
    Layout::Flush();
    if (!GetNode().IsActiveInHierarchy()) {
        Layout::RebuildNow(*_content);
    }
    const Rect travel = Travel();
    Vec2 anchored = _content->AnchoredPosition();
    // The inverse of NormalizedPosition. A value outside 0 to 1 puts the content beyond its end,
    // from where Coast springs it back.
    anchored[axis] = travel.max[axis] - travel.Size()[axis] * position;
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0.0f;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // A second finger cannot take over a drag that is under way.
    if (_content && !_isDragging) {
        _isDragging = true;
        _dragPointer = event.pointerId;
        _lastPosition = _content->AnchoredPosition();
        // Keeps the content from jumping to the finger when it is grabbed off its anchored
        // position.
        _grabOffset = _content->AnchoredPosition() - InViewport(event.position);
        _velocity = {};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging || event.pointerId != _dragPointer || !_content) {
        return;
    }
    const Rect travel = Travel();
    const Vec2 wanted = InViewport(event.position) + _grabOffset;
    Vec2 position = _content->AnchoredPosition();
    for (const Axis axis : {AxisX, AxisY}) {
        if (_scrolls[axis]) {
            // The part within the travel follows the finger one to one, and only the excess is
            // damped.
            const float allowed = Math::Clamp(wanted[axis], travel.min[axis], travel.max[axis]);
            position[axis] = allowed + Resist(wanted[axis] - allowed, Viewport().Size()[axis]);
        }
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // Lifting another finger changes nothing. The measured speed is kept, for Coast to carry on
    // with.
    _isDragging = _isDragging && event.pointerId != _dragPointer;
}

void ScrollView::LateUpdate() {
    // Unscaled, so scrolling does not slow down with the game's time. A frame of no length is
    // skipped, as the speed is a division by it.
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0.0f) {
        return;
    }
    if (_isDragging) {
        const Vec2 measured = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // At 60 frames a second each frame goes a third of the way to the measured speed. A finger
        // that rests before it lifts lets the speed fade, so the content does not fly off.
        _velocity = Math::Lerp(_velocity, measured, seconds * VelocityTrackingRate);
    } else {
        Coast(seconds);
    }
    if (_content->AnchoredPosition() != _lastPosition) {
        // Stored before the event, so a move made by a listener is reported in the next frame.
        _lastPosition = _content->AnchoredPosition();
        OnValueChanged(NormalizedPosition());
    }
}

void ScrollView::OnDisable() {
    _isDragging = false;
    _velocity = {};
}

Rect ScrollView::Travel() const {
    const Rect view = Viewport().LocalRect();
    // Content that is smaller than the viewport counts as filling it, around its pivot.
    const Vec2 size = glm::max(_content->Size() * Vec2(_content->GetNode().LocalScale()), view.Size());
    // The local position that belongs to an anchored position of zero.
    const Vec2 anchorPoint = Vec2(_content->GetNode().LocalPosition()) - _content->AnchoredPosition();
    // The content's low edge on the viewport's low edge is the highest anchored position. Content
    // of 500 in a view of 200 can go 300 down from there.
    const Vec2 atLowEnd = view.min + size * _content->Pivot() - anchorPoint;
    return {atLowEnd - (size - view.Size()), atLowEnd};
}

Vec2 ScrollView::InViewport(Vec2 screenPosition) const {
    const Canvas* canvas = Canvas::Of(GetNode());
    const std::optional<Vec3> world = canvas != nullptr ? canvas->ScreenToWorld(screenPosition) : std::nullopt;
    return world ? Vec2(Viewport().GetNode().InverseTransformPoint(*world)) : Vec2();
}

void ScrollView::Coast(float seconds) {
    const Rect travel = Travel();
    Vec2 position = _content->AnchoredPosition();
    for (const Axis axis : {AxisX, AxisY}) {
        float& velocity = _velocity[axis];
        if (!_scrolls[axis]) {
            velocity = 0.0f;
            continue;
        }
        const float allowed = Math::Clamp(position[axis], travel.min[axis], travel.max[axis]);
        const float overshoot = position[axis] - allowed;
        // In a tenth of a second the overshoot falls to about 0.3 of itself and the speed to about
        // 0.05.
        if (std::abs(overshoot) > RestDistance) {
            velocity *= std::exp(-OvershootBrakeRate * seconds);
            position[axis] = allowed + overshoot * std::exp(-SpringRate * seconds);
        } else if (velocity != 0.0f) {
            velocity *= std::pow(VelocityLeftAfterASecond, seconds);
        } else if (std::abs(overshoot) > 1e-3f) {
            // Sets the last trace of an overshoot exactly on the end, once the speed is zero.
            position[axis] = allowed;
        }
        velocity = std::abs(velocity) < RestSpeed ? 0.0f : velocity;
        position[axis] += velocity * seconds;
    }
    _content->SetAnchoredPosition(position);
}

}  // namespace Engine
