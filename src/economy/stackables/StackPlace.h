#pragma once

#include <span>
#include <vector>

#include "economy/stackables/StackableItemBase.h"

namespace Zentoria::ArcadeWorld::Stackable {

/// Shows pickups as piles, on the hunter's back or in a warehouse. Items go to its points in turn and settle into a
/// column or a block on each. It holds no goods itself: its owner keeps the amounts.
template <class T>
class StackPlace : public BehaviourBase {
public:
    static constexpr int DEFAULT_MAXIMUM_COUNT_BY_POINT = 360;

    struct PopAllInfo {
        struct StackingCountInfo {
            E_StackableItemType ItemType;
            int TotalStackingCount;
        };

        std::vector<Ref<T>> StackingList;  ///< Oldest first, and still where they lay.
        std::vector<E_StackableItemType> OverStackingList;
        std::vector<StackingCountInfo> StackingCountInfos;
    };

    struct PopAllInfo_AboutItemType {
        E_StackableItemType ItemType = E_StackableItemType::Unknown;
        std::vector<Ref<T>> StackingList;
        int TotalStackingCount = 0;
    };

    /// The initialised place that has this collider, or null.
    static StackPlace* Identify(const Collider* collider);

    virtual void Init();
    /// Forgets its items without returning them.
    virtual void Release();
    bool IsValid() const { return _isValid; }

    /// The items that show and those that are only counted.
    int CurStackCount() const { return static_cast<int>(_stackingList.size() + _overStackingList.size()); }
    int MaxStackCountByPoint() const { return _maximumCountByPoint; }
    void SetMaxStackCountByPoint(int count) { _maximumCountByPoint = count; }
    int GetStackingCountAbout(E_StackableItemType type) const;
    int GetStackingCountAbout(std::span<const E_StackableItemType> types) const;
    /// Replaces the list's contents by the kinds of the items that show, oldest first.
    void CopyStackingTypesTo(std::vector<E_StackableItemType>& list) const;

    /// A full place still takes the item, and sends it back to the pool when it has arrived.
    bool TryPush(T* item, bool immediate = false, Callback<> doneCallback = {});
    /// Takes the items from the pool.
    void ImmediatePush(E_StackableItemType type, int count);
    /// The newest item, which is the caller's to move or return; null when there is none.
    T* Pop();
    PopAllInfo PopAll();
    /// Flies the items there one after another and back into the pool. They credit nothing.
    void PopAll_ToInventoryPlace(Node& tf_inventory);
    /// Sends all items back to the pool at once.
    void ReturnAll();

    Event<> OnChangeStatus;
    Event<T&> OnPushItem;
    Event<T&> OnPopItem;
    /// Pushes are refused without it.
    bool Interactable = true;

    // Set by the template.
    std::vector<Ref<Node>> _points;
    Ref<Collider> _col;  ///< Optional.
    int _maximumCountByPoint = DEFAULT_MAXIMUM_COUNT_BY_POINT;
    bool _useOverStacking = false;     ///< Whether it goes on counting when it is full.
    Vec3 _stackItemScale = Math::One;  ///< After an animated push.
    float _stackInterval = 0.4f;       ///< Between layers, and between the cells of one.
    bool _useRowColumn = false;
    int _row = 0;     ///< Cells along x.
    int _column = 0;  ///< Cells along z.
    float _stackBezierHeightOffset = 5.0f;
    float _stackTimeLength = 0.25f;  ///< Seconds on the game's clock.
    Curve _stackCurve = Curve::Linear();

protected:
    /// At the end of `Init`.
    virtual void _Init() {}

private:
    struct StackingInfo {
        int TotalStackingCount = 0;
        int OverStackingCount = 0;
    };

    struct Entry {
        Ref<T> item;
        E_StackableItemType type{};
        int point = 0;
        Vec3 offset;  ///< From that point.
    };

    static OrderedMap<ObjectId, Ref<StackPlace>>& IdentifierDict();

    void OnDisable() override;

    int PointCount() const { return static_cast<int>(_points.size()); }
    Vec3 LevelOffset(int level) const;
    void Settle(T& item, Vec3 offset) const;
    void AbandonFlights();
    T* PopOverStacked();
    T* PopVisible();
    Routine Co_Push(Ref<T> item, Vec3 target, bool isOver, Callback<> doneCallback);
    Routine Co_Bank(Ref<Node> tf_inventory);

    bool _isValid = false;
    int _targetPointIndex = -1;                          ///< The point of the last push.
    std::vector<Entry> _stackingList;                    ///< Oldest first.
    std::vector<E_StackableItemType> _overStackingList;  ///< Their objects are back in the pool.
    OrderedMap<E_StackableItemType, StackingInfo> _stackingInfos;
    std::vector<Ref<T>> _surplus;  ///< On their way to a full pile, and from there to the pool.
    std::vector<Ref<T>> _leaving;  ///< Off the books and waiting for their flight to the inventory.
    RoutineHandle _banking;
};

extern template class StackPlace<StackableItemBase>;
using StackPlace_Base = StackPlace<StackableItemBase>;

}  // namespace Zentoria::ArcadeWorld::Stackable
