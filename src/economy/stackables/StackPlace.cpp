/*
 * Keeps the books of a pile and moves the objects that show it. A push goes to the next point in
 * turn and becomes an entry with its resting offset; beyond the limit just the kind is counted, if
 * the place does that at all, and the object goes back to the pool. Pops undo this from the newest
 * end, fetching a fresh object for a kind that was merely counted. The animations run as routines
 * beside the books, which are already up to date when a flight starts, so Co_Push checks on each
 * frame that the item is still its own to move.
 */
#include "economy/stackables/StackPlace.h"

#include "economy/stackables/StackableItemPool.h"
#include "engine/physics/Collider.h"
#include "foundation/math/VectorExtensions.h"
#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::Stackable {

namespace {

constexpr float BankingFlightSeconds = 0.5f;
constexpr float BankingInterval = 0.03f;

/// The cells of an axis are centred on the point.
float CellOffset(int cell, int cells) {
    // Three cells give -1, 0 and 1; four give -1.5, -0.5, 0.5 and 1.5.
    return static_cast<float>(cell) - static_cast<float>(cells - 1) / 2.0f;
}

template <class T>
void ReturnEach(std::vector<Ref<T>>& items) {
    // The list is emptied before the first return, so whatever a return sets off finds it empty
    // and cannot disturb this loop.
    for (const Ref<T>& item : std::exchange(items, {})) {
        if (item) {
            item->Return();
        }
    }
}

}  // namespace

template <class T>
OrderedMap<ObjectId, Ref<StackPlace<T>>>& StackPlace<T>::IdentifierDict() {
    static OrderedMap<ObjectId, Ref<StackPlace>> places;
    return places;
}

template <class T>
StackPlace<T>* StackPlace<T>::Identify(const Collider* collider) {
    return collider != nullptr ? IdentifierDict().ValueOr(collider->InstanceId()).Get() : nullptr;
}

template <class T>
void StackPlace<T>::Init() {
    _stackingList.clear();
    _overStackingList.clear();
    _stackingInfos.Clear();
    _isValid = true;
    if (_col) {
        IdentifierDict().Set(_col.Id(), this);
    }
    _Init();
}

template <class T>
void StackPlace<T>::Release() {
    // This has to come before the lists are cleared, because it walks the entries to put them in
    // place.
    AbandonFlights();
    IdentifierDict().Remove(_col.Id());
    _targetPointIndex = -1;
    _stackingList.clear();
    _overStackingList.clear();
    _stackingInfos.Clear();
    _isValid = false;
    OnChangeStatus.Clear();
}

template <class T>
void StackPlace<T>::OnDisable() {
    AbandonFlights();
}

/// Leaves nothing hanging in the air.
template <class T>
void StackPlace<T>::AbandonFlights() {
    // The routines stop first, or they would go on moving items that are put in place below. The
    // done callbacks of the pushes cut short here are not called.
    StopAllRoutines();
    ReturnEach(_surplus);
    ReturnEach(_leaving);
    for (const Entry& entry : _stackingList) {
        if (entry.item) {
            Settle(*entry.item, entry.offset);
        }
    }
}

template <class T>
int StackPlace<T>::GetStackingCountAbout(E_StackableItemType type) const {
    // A kind that was never pushed counts as 0. The total includes the items that are merely
    // counted.
    return _stackingInfos.ValueOr(type).TotalStackingCount;
}

template <class T>
int StackPlace<T>::GetStackingCountAbout(std::span<const E_StackableItemType> types) const {
    int count = 0;
    for (const E_StackableItemType type : types) {
        count += GetStackingCountAbout(type);
    }
    return count;
}

template <class T>
void StackPlace<T>::CopyStackingTypesTo(std::vector<E_StackableItemType>& list) const {
    list.clear();
    for (const Entry& entry : _stackingList) {
        list.push_back(entry.type);
    }
}

// The level is the number of items already on the point. In a column, level 3 at an interval of
// 0.4 lies 1.2 up. In a block of 2 rows and 3 columns, level 7 is layer 1, cell 1, so row 0 and
// column 1, which gives (-0.5, 1, 0) * 0.4 = (-0.2, 0.4, 0).
template <class T>
Vec3 StackPlace<T>::LevelOffset(int level) const {
    if (!_useRowColumn) {
        return Math::Up * (_stackInterval * static_cast<float>(level));
    }
    const int cells = _row * _column;
    // Without rows or columns the divisions below would be by zero; all items then lie on the
    // point itself.
    if (cells <= 0) {
        return Math::Zero;
    }
    const int layer = level / cells;
    const int cell = level % cells;
    return Vec3(CellOffset(cell / _column, _row), layer, CellOffset(cell % _column, _column)) * _stackInterval;
}

template <class T>
void StackPlace<T>::Settle(T& item, Vec3 offset) const {
    item.GetNode().SetLocalPose(offset, Math::Identity, _stackItemScale);
}

// On false nothing has changed and the item stays with the caller. On true the place has taken it,
// even if it was full.
template <class T>
bool StackPlace<T>::TryPush(T* item, bool immediate, Callback<> doneCallback) {
    if (!_isValid || !Interactable) {
        return false;
    }
    if (item == nullptr) {
        Log::Warning("[StackPlace - Push] Item is null !");
        return false;
    }
    // With three points the turn goes 0, 1, 2 and back to 0. The first push starts from -1 and so
    // gets point 0.
    const int pointIndex = _targetPointIndex + 1 < PointCount() ? _targetPointIndex + 1 : 0;
    if (_points.empty() || !_points[pointIndex]) {
        Log::Warning("[StackPlace - Push] {}'s Points is invalid !", GetNode().Name());
        return false;
    }
    // The turn moves on only now, so a refused push does not use it up.
    _targetPointIndex = pointIndex;
    Node& point = *_points[pointIndex];

    const E_StackableItemType type = item->ItemType();
    const int visible = static_cast<int>(_stackingList.size());
    // Two points with a maximum of 360 show 720 items. Below that, dividing by the number of
    // points gives the level: of three points, items 0 to 2 get level 0 and items 3 to 5 level 1.
    const bool isOver = visible >= PointCount() * _maximumCountByPoint;
    const Vec3 target = isOver ? point.LocalPosition() : LevelOffset(visible / PointCount());
    if (!isOver) {
        _stackingList.push_back({item, type, pointIndex, target});
    } else if (_useOverStacking) {
        _overStackingList.push_back(type);
        ++_stackingInfos[type].OverStackingCount;
    }
    // A surplus item that is not counted changes no numbers and raises no events. For the others
    // the listeners see the new counts, but the item is not on its point yet.
    if (!isOver || _useOverStacking) {
        ++_stackingInfos[type].TotalStackingCount;
        OnChangeStatus();
        OnPushItem(*item);
    }

    Node& node = item->GetNode();
    // Co_Push takes this parent as the mark that the item is still its own and reads the start
    // pose relative to it, so both calls must come before the routine starts. The second also ends
    // a flight of the item's own, during which Co_Push would leave it alone.
    node.SetParent(&point);
    item->OnStackPlaceStacked();
    // An inactive place puts the item down at once, even when an animation was asked for.
    if (!immediate && GetNode().IsActiveInHierarchy()) {
        StartRoutine(Co_Push(item, target, isOver, std::move(doneCallback)));
        return true;
    }
    if (isOver) {
        item->Return();
    } else {
        node.SetLocalPose(target, Math::Identity, Math::One);
        node.SetRotation(GetNode().Rotation());
    }
    // On this path the callback runs before TryPush returns.
    doneCallback();
    return true;
}

template <class T>
Routine StackPlace<T>::Co_Push(Ref<T> item, Vec3 target, bool isOver, Callback<> doneCallback) {
    const Ref<Node> point = item->GetNode().Parent();
    // The object may go back to the pool and out again during the flight, so the pointer alone
    // does not show that it is still the same use.
    const std::uint32_t use = item->UseSerial();
    // Whoever pops it on the way takes it over.
    const auto isOurs = [&] {
        return item && item->UseSerial() == use && item->GetNode().Parent() == point && !item->IsFlying();
    };

    const Vec3 start = item->GetNode().LocalPosition();
    const Quat startRotation = item->GetNode().LocalRotation();
    const Vec3 startScale = item->GetNode().LocalScale();
    Vec3 control = (start + target) / 2.0f;
    // The curve bends towards a point above the higher end: from height 0 to 1.2 with an offset of
    // 5 it is at 6.2.
    control.y = std::max(start.y, target.y) + _stackBezierHeightOffset;
    // AbandonFlights finds surplus items through this list, since they have no entry.
    if (isOver) {
        _surplus.push_back(item);
    }

    // A length of 0 skips the loop, so nothing is divided by zero and the item settles directly.
    for (float elapsed = 0.0f; elapsed < _stackTimeLength;) {
        co_await NextFrame();
        elapsed += TimeManager::deltaTime();
        // The clock runs on for an item that was taken over, so the callback keeps its time.
        if (isOurs()) {
            const float progress = _stackCurve.Evaluate(elapsed / _stackTimeLength);
            item->GetNode().SetLocalPose(VectorExtensions::CalcBezier(start, control, target, progress),
                                         Math::Lerp(startRotation, Math::Identity, progress),
                                         Math::Lerp(startScale, _stackItemScale, progress));
        }
    }

    if (isOver) {
        std::erase_if(_surplus, [&](const Ref<T>& each) { return each.Id() == item.Id(); });
    }
    if (isOurs()) {
        if (isOver) {
            item->Return();
        } else {
            Settle(*item, target);
        }
    }
    // This is called even if the item was popped on the way; it says that the time is up, not that
    // the item lies here.
    doneCallback();
}

template <class T>
void StackPlace<T>::ImmediatePush(E_StackableItemType type, int count) {
    for (int pushed = 0; pushed < count; ++pushed) {
        // An empty result from the pool is skipped and a refused item goes back, so fewer than
        // `count` may arrive.
        if (T* item = StackableItemPool::Get<T>(type); item != nullptr && !TryPush(item, true)) {
            item->Return();
        }
    }
}

template <class T>
T* StackPlace<T>::Pop() {
    if (CurStackCount() == 0) {
        return nullptr;
    }
    // Counted items came after the pile was full, so they are newer than those that show and leave
    // first.
    T* item = _overStackingList.empty() ? PopVisible() : PopOverStacked();
    if (item != nullptr) {
        OnPopItem(*item);
        OnChangeStatus();
    }
    return item;
}

template <class T>
T* StackPlace<T>::PopOverStacked() {
    const E_StackableItemType type = _overStackingList.back();
    // The object is fetched before the books change; if there is none, the counts stay as they
    // were.
    T* item = StackableItemPool::Get<T>(type);
    if (item == nullptr) {
        return nullptr;
    }
    _overStackingList.pop_back();
    --_stackingInfos[type].TotalStackingCount;
    --_stackingInfos[type].OverStackingCount;

    // The new object takes the pose of the topmost item that shows, so it seems to come off the
    // pile.
    const T* newest = _stackingList.empty() ? nullptr : _stackingList.back().item.Get();
    const Node& top = newest != nullptr ? newest->GetNode() : GetNode();
    item->GetNode().SetPosition(top.Position());
    item->GetNode().SetRotation(top.Rotation());
    item->GetNode().SetLocalScale(top.LocalScale());
    return item;
}

template <class T>
T* StackPlace<T>::PopVisible() {
    const Entry newest = _stackingList.back();
    _stackingList.pop_back();
    --_stackingInfos[newest.type].TotalStackingCount;
    // From point 2 this leaves 1, and the next push gets 2 again; from point 0 it leaves -1, which
    // leads to 0.
    _targetPointIndex = newest.point - 1;  // The next push fills the gap.
    if (!newest.item) {
        Log::Warning("[StackPlace - Pop] Item is null !");
    }
    return newest.item;
}

// An item still on its way here goes on moving under Co_Push until the caller gives it another
// parent, starts a flight with it or returns it.
template <class T>
typename StackPlace<T>::PopAllInfo StackPlace<T>::PopAll() {
    PopAllInfo popped;
    if (CurStackCount() == 0) {
        return popped;
    }
    for (auto& [type, info] : _stackingInfos) {
        if (info.TotalStackingCount > 0) {
            popped.StackingCountInfos.push_back({type, info.TotalStackingCount});
        }
        info = {};
    }
    for (const Entry& entry : _stackingList) {
        popped.StackingList.push_back(entry.item);
    }
    _stackingList.clear();
    popped.OverStackingList = std::exchange(_overStackingList, {});
    // Listeners are told when all lists and counts are empty, so they see the final state.
    OnChangeStatus();
    return popped;
}

template <class T>
void StackPlace<T>::PopAll_ToInventoryPlace(Node& tf_inventory) {
    const PopAllInfo popped = PopAll();
    // Items of an earlier call may still be waiting. They stay in the list, and the routine
    // started below takes them along to the new destination.
    _leaving.insert(_leaving.end(), popped.StackingList.begin(), popped.StackingList.end());
    if (GetNode().IsActiveInHierarchy()) {
        _banking.Stop();
        _banking = StartRoutine(Co_Bank(tf_inventory));
    } else {
        ReturnEach(_leaving);
    }
}

template <class T>
Routine StackPlace<T>::Co_Bank(Ref<Node> tf_inventory) {
    while (!_leaving.empty()) {
        // The last in the list leaves first, so a pile is taken down from its newest item.
        if (T* item = _leaving.back()) {
            const Vec3 here = item->GetNode().Position();
            item->StartDelivery(
                {.startTF = item->GetNode(), .destTF = tf_inventory, .destPos = here, .duration = BankingFlightSeconds},
                {});
        }
        // Once it flies, the item returns itself to the pool, so it must be off this list before
        // the wait, or AbandonFlights would return it too.
        _leaving.pop_back();
        co_await WaitSeconds(BankingInterval);
    }
}

template <class T>
void StackPlace<T>::ReturnAll() {
    PopAllInfo popped = PopAll();
    // Counted items have no objects, so those that show are all there is to return.
    ReturnEach(popped.StackingList);
}

// The member templates are defined here and not in the header, so another item class needs a line
// of its own.
template class StackPlace<StackableItemBase>;

}  // namespace Zentoria::ArcadeWorld::Stackable
