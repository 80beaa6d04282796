/*
 * Glides a scrolled row to its nearest resting place once it is slow enough. `Init` measures the
 * item and must come before `ResetItemNormals`, which computes the places; until then there are
 * none, and neither snaps nor jumps do anything. A snap starts either at the release of a drag or
 * in `OnScrolled` while the row coasts. `_restingAt` tells the view's own movements from the
 * user's.
 */
#include "foundation/ui/SnapScrollView.h"

#include <algorithm>

namespace Quillfen::UI {

namespace {

constexpr float GoItemSeconds = 0.25f;

}  // namespace

void SnapScrollView::Init() {
    // A second run would subscribe `OnScrolled` twice.
    if (std::exchange(_isInited, true)) {
        return;
    }
    _itemWidth = RTF_Item->SizeDelta().x;
    _padding = (Viewport().Width() - _itemWidth) * 0.5f;
    _spacing = HLG_Contents ? HLG_Contents->Spacing() : 0.0f;
    OnValueChanged += {this, &SnapScrollView::OnScrolled};
}

void SnapScrollView::ResetItemNormals() {
    // The widths read below must already reflect the changed items.
    Layout::RebuildNow(*Content());
    const float end = Content()->Width() - _padding;
    const float travel = Content()->Width() - Viewport().Width();
    const float step = _itemWidth + _spacing;
    _itemNormlas.clear();
    if (end <= 0.0f) {
        return;
    }
    _itemNormlas.push_back(0.0f);
    // A place is its distance over the travel: a step of 420 in a travel of 840 puts the second
    // one at 0.5. Without travel the first place is the only one, and a step of 0 would never end
    // the loop.
    if (travel != 0.0f && step > 0.0f) {
        for (int i = 1; static_cast<float>(i) * step < end; ++i) {
            _itemNormlas.push_back(static_cast<float>(i) * step / travel);
        }
    }
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
    if (itemIndex < 0 || itemIndex >= TotalItemCount()) {
        return;
    }
    if (immediate) {
        SetHorizontalNormalizedPosition(_itemNormlas[itemIndex]);
        _restingAt = HorizontalNormalizedPosition();
        SetItemIndex(itemIndex);
    } else {
        StartRoutine(Co_GoItemPos(itemIndex));
    }
}

void SnapScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!DragLock) {
        OnBeginScrollEvent();
        _isOnDrag = true;
        // Forgotten so that a row dragged back to its old place can still snap.
        _restingAt.reset();
        _coSnap.Stop();
        ScrollView::OnBeginDrag(event);
    }
}

void SnapScrollView::OnEndDrag(const PointerEvent& event) {
    if (!_isOnDrag) {
        return;
    }
    _isOnDrag = false;
    ScrollView::OnEndDrag(event);
    // With the default settings a release at 5 snaps here, while one at 800 is left to
    // `OnScrolled`, which waits until the speed is down to 200.
    if (-_snapThreshold <= Velocity().x && Velocity().x < _snapThreshold) {
        _coSnap = StartRoutine(Co_Snap());
    }
}

void SnapScrollView::OnScrolled(Vec2 position) {
    if (!_coSnap.IsRunning() && !IsDragging() && position.x != _restingAt &&
        std::abs(Velocity().x) <= _snapLimitVelocity) {
        _coSnap = StartRoutine(Co_Snap());
    }
}

void SnapScrollView::SetItemIndex(int index) {
    if (std::exchange(_itemIndex, index) != index) {
        OnChangeItemIndexEvent(index);
    }
}

Routine SnapScrollView::Co_Snap() {
    if (_itemNormlas.empty()) {
        co_return;
    }
    const float start = HorizontalNormalizedPosition();
    // On a tie the lower index wins: 0.25 between 0 and 0.5 goes to 0. The index changes before
    // the glide, whereas `Co_GoItemPos` changes it afterwards.
    const auto nearest = std::ranges::min_element(_itemNormlas, {}, [start](float at) { return std::abs(at - start); });
    const float target = *nearest;
    SetItemIndex(static_cast<int>(nearest - _itemNormlas.begin()));
    co_await Co_Glide(start, target, _snapLimitDuration);
    OnEndedScrollEvent();
}

Routine SnapScrollView::Co_GoItemPos(int itemIndex) {
    // The present index may lie past the end after a rebuild with fewer places: index 4 of 3
    // places starts from place 2.
    const float begin = _itemNormlas[std::min(_itemIndex, TotalItemCount() - 1)];
    co_await Co_Glide(begin, _itemNormlas[itemIndex], GoItemSeconds);
    SetItemIndex(itemIndex);
}

Routine SnapScrollView::Co_Glide(float from, float to, float duration) {
    for (float timer = 0.0f; timer < duration; timer += Time::Delta()) {
        SetHorizontalNormalizedPosition(Math::LerpUnclamped(from, to, _curve.Evaluate(timer / duration)));
        // Read back after each move, because `OnScrolled` compares for exact equality.
        _restingAt = HorizontalNormalizedPosition();
        co_await NextFrame();
    }
    SetHorizontalNormalizedPosition(to);
    _restingAt = HorizontalNormalizedPosition();
}

}  // namespace Quillfen::UI
