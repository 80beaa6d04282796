/*
 * Turns each reported event into a stored total and passes it on. Adding, setting and repairing a
 * count all go through Raise, which writes the total, tells the quests, then the listeners of that
 * type, and reserves a save last. The counts sit in a save record that is held from Init to
 * Release, while the listener table is separate and outlasts both.
 */
#include "runtime/GlobalEventManager.h"

#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_Event.h"
#include "engine/core/Saturating.h"
#include "meta/quests/QuestManager.h"

namespace Zentoria::Common {

namespace {

constinit std::shared_ptr<SaveData_Event> _saveData;

// Made at first use, so listeners can register before Init.
OrderedMap<E_GlobalEventType, GlobalEventManager::ListenerEvent>& Listeners() {
    static OrderedMap<E_GlobalEventType, GlobalEventManager::ListenerEvent> _listenerSet_PerType;
    return _listenerSet_PerType;
}

}  // namespace

void GlobalEventManager::EventParam_Basic::Init(E_GlobalEventType eventType, int eventParam,
                                                std::int64_t curIncreasedCount, std::int64_t accumulatedCount) {
    _eventType = eventType;
    _eventParam = eventParam;
    _lastIncreasedCount = curIncreasedCount;
    _accumulatedCount = accumulatedCount;
}

bool GlobalEventManager::Init() {
    _saveData = SaveDataManager::GetData<SaveData_Event>();
    if (!_saveData) {
        Log::Warning("[GlobalEventManager - OnInit] ManagedData is null !");
    }
    return _saveData != nullptr;
}

void GlobalEventManager::Release() {
    _saveData = nullptr;
}

void GlobalEventManager::AddEventCount(E_GlobalEventType eventType, std::int64_t count, int eventParam) {
    // With 7 stored, adding 3 raises an increase of 3 and a total of 10.
    Raise(eventType, eventParam, count, Saturating::Add(GetEventAccumulativeCount(eventType, eventParam), count));
}

void GlobalEventManager::SetEventCount(E_GlobalEventType eventType, std::int64_t count, int eventParam) {
    Raise(eventType, eventParam, count, count);
}

std::int64_t GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType eventType, int eventParam) {
    // Without a save record, or for a type with no entry, the count reads as 0.
    const auto* counts = _saveData ? _saveData->EventCountList.Find(eventType) : nullptr;
    return counts != nullptr ? counts->ValueOr(eventParam) : 0;
}

void GlobalEventManager::RepairEventCount(E_GlobalEventType eventType, std::int64_t proven, int eventParam) {
    // With 4 stored and 6 proven, it raises an increase of 0 and a total of 6. A second call finds
    // 6 and does nothing, so repeating the repair is harmless.
    if (GetEventAccumulativeCount(eventType, eventParam) < proven) {
        Raise(eventType, eventParam, 0, proven);
    }
}

void GlobalEventManager::RegistListener_TypeFilter(E_GlobalEventType eventType, ListenerEvent::Listener listener) {
    Listeners()[eventType] += std::move(listener);
}

void GlobalEventManager::UnregistListener_TypeFilter(E_GlobalEventType eventType,
                                                     const ListenerEvent::Listener& listener) {
    // Looked up with Find, so removing from a type that nobody listens to adds no entry.
    if (ListenerEvent* listeners = Listeners().Find(eventType)) {
        *listeners -= listener;
    }
}

void GlobalEventManager::ReserveSave() {
    if (_saveData) {
        _saveData->ReserveSave();
    }
}

void GlobalEventManager::ReserveLoosySave() {
    if (_saveData) {
        _saveData->ReserveLoosySave();
    }
}

void GlobalEventManager::Raise(E_GlobalEventType eventType, int eventParam, std::int64_t increase, std::int64_t total) {
    if (!_saveData) {
        Log::Error("[GlobalEventManager] {} was raised before Init and is not counted", eventType);
        // The event is dropped whole: neither the quests nor the listeners hear of it.
        return;
    }
    // Stored before anyone is told, so whoever reads the count, or raises the same event again
    // from within, starts from the new total.
    _saveData->EventCountList[eventType].Set(eventParam, total);

    // On the stack, so that events raised from within this one cannot change it.
    EventParam_Basic param;
    param.Init(eventType, eventParam, increase, total);
    QuestManager::UpdateEventCount(eventType, param);
    if (const ListenerEvent* listeners = Listeners().Find(eventType)) {
        (*listeners)(eventType, param);
    }
    // Both reserve functions test the record again, so a listener that calls Release does not
    // leave a null pointer to be used here.
    if (IsFrequent(eventType)) {
        ReserveLoosySave();
    } else {
        ReserveSave();
    }
}

bool GlobalEventManager::IsFrequent(E_GlobalEventType eventType) {
    using enum E_GlobalEventType;
    return eventType == Kill || eventType == Kill_SpecificEnemy || eventType == Collect ||
           eventType == Collect_SpecificObject;
}

}  // namespace Zentoria::Common
