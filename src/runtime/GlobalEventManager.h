#pragma once

#include <cstdint>

#include "runtime/E_GlobalEventType.h"

namespace Zentoria::Common {

/// One raised event. It lives only for the call in which it is handed over.
class IEventParam {
public:
    virtual ~IEventParam() = default;

    virtual E_GlobalEventType GlobalEventTypeEnum() const = 0;
    virtual int EventParam() const = 0;
    /// What was added, or the new count of an event that sets it.
    virtual std::int64_t LastIncreasedCount() const = 0;
    virtual std::int64_t AccumulatedCount() const = 0;
};

/// Counts what the player has done, per event type and parameter, keeps the counts in the save, and tells the quests.
/// Whoever is told may raise further events. Raising allocates nothing once the counter exists.
class GlobalEventManager {
public:
    class EventParam_Basic final : public IEventParam {
    public:
        void Init(E_GlobalEventType eventType, int eventParam, std::int64_t curIncreasedCount,
                  std::int64_t accumulatedCount);

        E_GlobalEventType GlobalEventTypeEnum() const override { return _eventType; }
        int EventParam() const override { return _eventParam; }
        std::int64_t LastIncreasedCount() const override { return _lastIncreasedCount; }
        std::int64_t AccumulatedCount() const override { return _accumulatedCount; }

    private:
        E_GlobalEventType _eventType = E_GlobalEventType::Unknown;
        int _eventParam = 0;
        std::int64_t _lastIncreasedCount = 0;
        std::int64_t _accumulatedCount = 0;
    };

    using ListenerEvent = Event<E_GlobalEventType, const IEventParam&>;

    /// Takes the counts from the save store; false when it has none.
    static bool Init();
    static void Release();

    /// Before `Init` these two log an error and count nothing.
    static void AddEventCount(E_GlobalEventType eventType, std::int64_t count = 1, int eventParam = 0);
    static void SetEventCount(E_GlobalEventType eventType, std::int64_t count, int eventParam = 0);
    static std::int64_t GetEventAccumulativeCount(E_GlobalEventType eventType, int eventParam = 0);
    /// For a count that the save's own records prove, such as the trainings that a level took: raises it to `proven`,
    /// and leaves it when it has as much. Saves written before counts were saved at once may lack steps that a kill
    /// took from the count and not from the level; a quest that counts the step would wait for one that may never come
    /// again. The event reports no increase, since nothing was done now: a quest that accumulates reads the repaired
    /// total, and one that counts from its receipt gains nothing.
    static void RepairEventCount(E_GlobalEventType eventType, std::int64_t proven, int eventParam = 0);

    /// Listeners hear of an event after the quests.
    static void RegistListener_TypeFilter(E_GlobalEventType eventType, ListenerEvent::Listener listener);
    static void UnregistListener_TypeFilter(E_GlobalEventType eventType, const ListenerEvent::Listener& listener);

    static void ReserveSave();
    static void ReserveLoosySave();
    /// Kills and pickups come by the hundred in a fight and are earned again after a crash, so their counts wait for a
    /// loosy save. Every other event stands for a step that may not come again, such as an ability's last level, and
    /// is saved on the next frame, as the step itself is: else a crash could leave a quest that counts it out of reach.
    static bool IsFrequent(E_GlobalEventType eventType);

private:
    static void Raise(E_GlobalEventType eventType, int eventParam, std::int64_t increase, std::int64_t total);
};

}  // namespace Zentoria::Common
