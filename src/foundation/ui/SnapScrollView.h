#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Quillfen.h"

namespace Quillfen::UI {

/// A row of equally wide items that always comes to rest with one of them in the middle.
class SnapScrollView final : public ScrollView {
public:
    SnapScrollView() { SetDirections(true, false); }

    Event<> OnBeginScrollEvent;
    Event<> OnEndedScrollEvent;
    Event<int> OnChangeItemIndexEvent;
    bool DragLock = false;

    /// Only the first call counts.
    void Init();
    bool IsInited() const { return _isInited; }
    /// Call it whenever the items have changed.
    void ResetItemNormals();
    void GoItemPos(int itemIndex, bool immediate = true);

    int ItemIndex() const { return _itemIndex; }
    /// The number of resting places, which may be one more than there are items.
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Set by the template.
    Ref<RowLayout> HLG_Contents;
    Ref<RectTransform> RTF_Item;
    Curve _curve = Curve::EaseOut();
    float _snapLimitVelocity = 200.0f;  ///< Coasting turns into a snap at this speed.
    float _snapLimitDuration = 0.2f;
    float _snapThreshold = 10.0f;  ///< A release slower than this snaps at once.

private:
    void OnScrolled(Vec2 position);
    void SetItemIndex(int index);
    Routine Co_Snap();
    Routine Co_GoItemPos(int itemIndex);
    Routine Co_Glide(float from, float to, float duration);

    bool _isInited = false;
    bool _isOnDrag = false;
    int _itemIndex = 0;
    float _itemWidth = 0.0f;
    float _spacing = 0.0f;
    float _padding = 0.0f;
    std::vector<float> _itemNormlas;  ///< The normalised position that centres each item.
    std::optional<float> _restingAt;  ///< Where the last glide or jump left it; arriving there starts no snap.
    RoutineHandle _coSnap;
};

}  // namespace Quillfen::UI
