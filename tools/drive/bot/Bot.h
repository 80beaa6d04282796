#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "data/currency/CurrencyInfo.h"
#include "drive/Walker.h"
#include "drive/bot/Hands.h"
#include "drive/bot/Legs.h"

namespace Quillfen::Statics {
struct EnemyData;
}
namespace Zentoria::ArcadeWorld::ForCharacter {
class EnemySpawnGroup;
}
namespace Zentoria::ForQuest {
class QuestInstance;
}
namespace Zentoria::Chest {
class ChestSpawner;
}

namespace Zentoria::Drive {

/// Plays the game as a sensible player does. It reads any state, but acts only through the joystick and taps.
/// Each turn it looks at the game afresh and does a moment's work, so it can take over any save at any point.
class Bot {
public:
    enum class Policy {
        Sensible,
        /// Spends early and at random on whatever it can afford, recycles on a whim and opens every screen it can.
        Spender,
    };

    /// The stage must be loaded. The seed steers a spender's whims.
    explicit Bot(Session& session, Policy policy = Policy::Sensible, std::uint64_t seed = 1);

    /// Throws `CommandError`, saying where it stands, when the quests stop moving.
    void PlayUntil(const std::function<bool()>& isDone);
    /// How often the hunter has fallen in its hands.
    int Defeats() const { return _allDefeats; }

private:
    using Price = std::vector<CurrencyInfo>;
    using EnemyFilter = std::function<bool(const EnemyData&)>;

    // Quests (Bot.cpp)
    void TakeTurn();
    void Pursue(const QuestInstance& quest);
    void VisitGiverOf(int questId);
    void Erect(int buildingId);
    void Extend(int buildingId);
    /// Works for chests and training, to do better next time.
    void Prepare();
    /// Puts spares to use that are rarer than what he wields.
    void Rearm();
    /// Spends what can be spared on getting stronger. False when there is nothing to buy.
    bool Improve();

    // A spender's whims (BotSpending.cpp)
    /// A few purchases, a recycling or a look at a screen, now and then. False when it is not time.
    bool Splurge();
    /// The shopping that can be paid for now, each an errand of its own.
    std::vector<std::function<void()>> Affordable();

    // The field (BotField.cpp). Those that give a `bool` are false when there was nothing to do.
    /// Works toward the first part of the price that the stock lacks.
    bool Earn(const Price& price);
    void Gather(E_StackableItemType kind);
    void Grind();
    bool Hunt(const EnemyFilter& isPrey);
    bool Harvest(E_StackableItemType kind);
    bool PickUpLoot();
    /// Heeds a full bag, unless a boss is at hand. False when the bag has room.
    bool Unload();
    void GoHome();
    /// The richest chest that waits in the field, where he can reach it.
    const ChestSpawner* ChestInTheField();
    bool FetchChest();
    bool OpenChest();
    /// Extends the chest house when a chest waits in the field and none fits, unless it costs the kind.
    bool MakeRoomForChest(E_StackableItemType kind);
    bool TakeOffer(E_StackableItemType kind);

    Session& _session;
    Policy _policy;
    std::mt19937_64 _whim;
    double _nextSplurge = 0.0;
    std::vector<EnemySpawnGroup*> _groups;
    Walker _walker{_session};
    Hands _hands{_session, _walker};
    Legs _legs{_session, _walker};

    std::string _doing;
    double _nextShopping = 0.0;
    double _trainUntil = 0.0;  ///< After a defeat he takes on easier prey for a while.
    int _defeats = 0;          ///< During this quest.
    int _allDefeats = 0;
};

}  // namespace Zentoria::Drive
