#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Lets a finger drag a content rectangle inside a viewport. The content coasts on after a flick and springs back
/// from beyond its ends. It needs a pointer target on its node or below, and a `ClipRect` on the viewport.
class ScrollView : public Widget, public IDragHandler {
public:
    /// Fires with the normalised position, late in each frame in which the content has moved.
    Event<Vec2> OnValueChanged;

    /// A child of the viewport.
    RectTransform* Content() const { return _content; }
    void SetContent(RectTransform* content) { _content = content; }
    /// The view's own rectangle unless another is set.
    RectTransform& Viewport() const { return _viewport ? *_viewport : GetRect(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }

    /// Vertical only by default.
    void SetDirections(bool horizontal, bool vertical) { _scrolls = {horizontal, vertical}; }

    /// 0 shows the content's left or bottom end, 1 its right or top end. Setting runs the queued layouts first and
    /// stops the coasting.
    Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(AxisX, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(AxisY, position); }

    /// Canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    bool IsDragging() const { return _isDragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetNormalizedPosition(Axis axis, float position);
    /// The anchored positions of the content at which its ends meet the viewport's.
    Rect Travel() const;
    Vec2 InViewport(Vec2 screenPosition) const;
    void Coast(float seconds);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    glm::bvec2 _scrolls{false, true};
    Vec2 _velocity;
    Vec2 _lastPosition;
    Vec2 _grabOffset;  ///< From the finger to the content's anchored position.
    int _dragPointer = 0;
    bool _isDragging = false;
};

}  // namespace Engine
