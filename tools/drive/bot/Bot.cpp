/*
 * Decides turn by turn what the hunter does next, reading the game's managers and acting through
 * `_hands`, `_legs` and `_walker`. `PlayUntil` repeats `TakeTurn` and watches for a standstill. A
 * turn deals with screens and a full bag first, then earns what the quest's next tap costs, and
 * only then lets `Pursue` choose the work that fits the quest's condition. Purchases therefore
 * often stand behind `!Earn(price)`, which is true once no part of the price is lacking.
 */
#include "drive/bot/Bot.h"

#include <array>

#include "battle/AbilityManager.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/AbilityLevelUpCostInfo.h"
#include "data/statics/BalancingData_Rarity.h"
#include "data/statics/EnemyData.h"
#include "data/statics/SubWeaponUnlockCostData.h"
#include "drive/Session.h"
#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/BuildingController.h"
#include "economy/interaction/BuildingPlace.h"
#include "economy/interaction/PurchasePlace.h"
#include "engine/scene/Scenes.h"
#include "gear/gacha/GachaManager.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/quests/NPC.h"
#include "meta/quests/QuestManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/TutoDagger.h"
#include "runtime/GlobalEventManager.h"
#include "world/characters/player/Player.h"
#include "world/world/WorldManager.h"

namespace Zentoria::Drive {

namespace {

using Wallet = UserCurrencyManager;
using Price = std::vector<CurrencyInfo>;

constexpr double PatienceSeconds = 1800.0;  ///< Without any progress in a quest.
constexpr double ShoppingInterval = 20.0;
constexpr double TrainingSeconds = 120.0;
constexpr int BonfireId = 1;
constexpr int SmithyId = 3;
constexpr int SubWeaponLag = 3;  ///< Levels.
constexpr int TooManySpares = 5;
// This is also the order of buying in `Improve`.
constexpr std::array Abilities = {E_AbilityType::Power,       E_AbilityType::Hp,      E_AbilityType::Cargo,
                                  E_AbilityType::AttackSpeed, E_AbilityType::HPRegen, E_AbilityType::Crit_Rate,
                                  E_AbilityType::MoveSpeed};

/// A side quest comes first.
QuestInstancePtr CurrentQuest() {
    const QuestInstancePtr side =
        QuestManager::GetActiveQuestInstance(QuestManager::GetActiveQuestId(E_QuestType::Sub));
    return side ? side : QuestManager::GetActiveQuestInstance(QuestManager::GetActiveQuestId(E_QuestType::Main));
}

// An empty price is always payable, so a quest without costs never holds back the guide arrow.
bool CanPay(const Price& price) {
    return std::ranges::all_of(
        price, [](const CurrencyInfo& part) { return Wallet::CheckStackableItemEnough(part.CostType, part.Amount); });
}

// The price of the next level, read from the row of the present one, which must exist. Parts
// without an amount are dropped: amounts of 100, 0 and 0 leave one entry. Callers take `front()`,
// so at least one amount has to be positive.
Price TrainingPrice(E_AbilityType ability) {
    const auto& row =
        *AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(ability, AbilityManager::GetAbilityLevel(ability));
    Price price{{row.Cost1_Type_Enum, row.Cost1_Amount},
                {row.Cost2_Type_Enum, row.Cost2_Amount},
                {row.Cost3_Type_Enum, row.Cost3_Amount}};
    std::erase_if(price, [](const CurrencyInfo& part) { return part.Amount <= 0; });
    return price;
}

const SubWeaponUnlockCostData& NextSlot() {
    // The count of open slots is also the key of the next one: with 2 open, row 2 is read.
    return *SubWeaponUnlockCostData::Get(WeaponManager::UnlockedSlotCount());
}

int MainWeaponLevel() {
    const WeaponStatusPtr weapon = WeaponManager::GetEquipingMainWeaponStatus();
    // Empty hands count as level 1, so that prices and the comparison with sub weapons still have
    // a figure.
    return weapon ? weapon->Level() : 1;
}

/// Only a rarer weapon goes higher.
bool IsMainWeaponAtItsHighest() {
    const WeaponStatusPtr weapon = WeaponManager::GetEquipingMainWeaponStatus();
    const BalancingData_Rarity* rarity = weapon ? BalancingData_Rarity::Get(weapon->Rarity()) : nullptr;
    // Without a weapon or a row for its rarity the answer is no, and `PriceOf` then asks for the
    // price of a level instead of a draw.
    return rarity != nullptr && weapon->Level() >= rarity->MaxLevel;
}

bool NeedsDraws(int buildingId) {
    // While its upgrade is not enabled, the smithy calls for draws; no other building does.
    return buildingId == SmithyId && !Wallet::IsEnableSmithyUpgrade();
}

/// Of the quest's next tap.
Price PriceOf(const QuestInstance& quest) {
    using enum E_GlobalEventType;
    const int param = quest.Condition_Param();
    // An achieved quest has nothing left to pay for. Treated as `Unknown` it falls to the default,
    // and its empty price leaves the arrow free to be followed.
    switch (quest.IsAchieved() ? Unknown : quest.Condition_Type()) {
        case Upgrade: return TrainingPrice(static_cast<E_AbilityType>(param));
        case Smithy_Gacha: return {GachaManager::Price()};
        case UnlockWeaponSlot: return {{NextSlot().RequireType_Enum, NextSlot().RequireCost}};
        case Weapon_LevelUp:
        case Weapon_Level_Reached:
            // At its highest level the weapon cannot take another, so the next tap is a draw.
            // `Pursue` goes the same way, and the two have to agree, or he would earn for one
            // thing and buy another.
            if (IsMainWeaponAtItsHighest()) {
                return {GachaManager::Price()};
            }
            return {WeaponManager::GetRequireScroll(MainWeaponLevel()),
                    WeaponManager::GetRequireGold(MainWeaponLevel())};
        case Build_SpecificBuilding_LevelUp: {
            const BuildingBase& building = *WorldManager::Instance().TryGetBuildingObject(param);
            const Price* price = building.GetUpgradeCostInfos(building.CurLevel());
            // A building without upgrade costs gives a null pointer, which becomes an empty price.
            return NeedsDraws(param) ? Price{GachaManager::Price()} : price != nullptr ? *price : Price{};
        }
        default: return {};
    }
}

/// The lesser abilities are bought only while they are cheap beside power.
bool IsWorthTraining(E_AbilityType ability) {
    if (!AbilityManager::IsPurchasable(ability)) {
        return false;
    }
    const auto& row =
        *AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(ability, AbilityManager::GetAbilityLevel(ability));
    const bool isLocked =
        row.LockCondType != 0 && AbilityManager::GetAbilityLevel(row.LockCondType_Enum) < row.LockCondLevel;
    // Health is exempt from the comparison. With power at 300, another ability is bought at 300 or
    // less and waits at 301.
    return !isLocked &&
           (ability == E_AbilityType::Hp || row.Cost1_Amount <= TrainingPrice(E_AbilityType::Power).front().Amount);
}

bool CanLevelUp(int slot) {
    const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatusAtSlotIndex(slot);
    // An empty slot has no weapon and so cannot level up.
    return weapon && WeaponManager::CheckEnableUpgradeWeapon(weapon->Rarity(), weapon->Level());
}

/// What moves while he gets anywhere: the quest's count, or without a quest the kills of his grinding.
std::int64_t ProgressIn(const QuestInstance* quest) {
    return quest != nullptr ? quest->Progression()
                            : GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Kill);
}

int SpareWeaponCount() {
    // The 1 stands for the main weapon. With 8 owned and 2 sub weapons, 5 are spare, just enough
    // for `Improve` to recycle.
    return WeaponManager::OwnList().Count() - WeaponManager::SubWeaponCount() - 1;
}

}  // namespace

// The goal is asked once before each turn, the first included, so one that is already met costs no
// play. `SlowestQuest` in the bot's commands relies on being called this often.
void Bot::PlayUntil(const std::function<bool()>& isDone) {
    QuestInstancePtr quest = CurrentQuest();
    std::int64_t progress = ProgressIn(quest.get());
    double progressSeconds = _session.Seconds();
    while (!isDone()) {
        const QuestInstancePtr current = CurrentQuest();
        if (current != quest) {
            // Only the count for the message starts over with a new quest; `_allDefeats` runs on.
            _defeats = 0;
        }
        // Any change restarts the clock, a falling count as well as a rising one. Only 1800
        // seconds with the same quest and the same count end the play.
        if (current != quest || ProgressIn(current.get()) != progress) {
            quest = current;
            progress = ProgressIn(quest.get());
            progressSeconds = _session.Seconds();
        } else if (_session.Seconds() - progressSeconds > PatienceSeconds) {
            // The thumb is lifted before the throw, so that no press outlasts the bot's play.
            _walker.Stop();
            const Vec3 at = Player::Existing()->Position();
            throw CommandError(
                "stuck {} at ({:.1f}, {:.1f}, {:.1f}), step {}, while {}, after {} defeats; last tap: {}",
                quest ? fmt::format("in quest {} (\"{}\", {} of {})", quest->ID(),
                                    quest->GetDescText_FilledWithConditions(), progress, quest->Condition_Count())
                      : fmt::format("without a quest ({} kills)", progress),
                at.x, at.y, at.z, OnBoardingManager::CurrentStep(), _doing, _defeats, _hands.LastTapped());
        }
        const double before = _session.Seconds();
        TakeTurn();
        // A turn may find nothing to do and run no frame. Without this short stand the loop would
        // spin in place, and as the session's clock would not move either, the patience would
        // never run out.
        if (_session.Seconds() == before) {
            _legs.Stand(0.2);
        }
    }
    _walker.Stop();
}

void Bot::TakeTurn() {
    const Player& hunter = *Player::Existing();
    if (!hunter.IsAlive()) {
        ++_defeats;
        ++_allDefeats;
        _walker.Stop();
        _session.RunUntil([&] { return hunter.IsAlive(); }, 30.0);
        // Starts after the wait for his return. Until then is over, `Pursue` sends him to
        // `Prepare` instead of after the specific enemy that a quest names.
        _trainUntil = _session.Seconds() + TrainingSeconds;
        return;
    }
    const QuestInstancePtr quest = CurrentQuest();
    const Price price = quest ? PriceOf(*quest) : Price{};
    _doing = "tapping through the screens";
    // The first of these that does something ends the turn. The arrow is followed only when the
    // price can be paid, since it would otherwise lead to a purchase that fails. Whims come last,
    // when no screen is in the way.
    if ((CanPay(price) && _hands.FollowArrow()) || _hands.Dismiss() || _hands.Tap("BTN_Complete") || Splurge()) {
        return;
    }
    if (Unload()) {
        return;
    }
    if (!WeaponManager::IsEquippingMainWeapon() && WeaponManager::OwnList().Count() > 0) {
        // Someone took the weapon out of his hands; bare-handed he is no hunter.
        _doing = "taking up a weapon";
        Rearm();
    } else if (hunter.IsCarryingChest()) {
        FetchChest();
    } else if (!quest) {
        Grind();
    } else if (quest->IsAchieved() && quest->Quest_Type() == E_QuestType::Sub) {
        // Only a side quest is handed in by walking to its giver. An achieved main quest matches
        // no branch here and is left to the taps above.
        VisitGiverOf(quest->ID());
    } else if (!quest->IsAchieved() && !Earn(price)) {
        // While a part of the price is lacking, `Earn` uses up the turn, so `Pursue` can take the
        // cost of the quest's next tap as covered.
        Pursue(*quest);
    }
}

void Bot::Pursue(const QuestInstance& quest) {
    using enum E_GlobalEventType;
    // What the number means depends on the condition: an enemy, a building, an item kind, an
    // ability or another quest.
    const int param = quest.Condition_Param();
    _doing = fmt::format("working on {}", quest.Condition_Type());
    switch (quest.Condition_Type()) {
        case Weapon_Equip:
            if (const auto* dagger = Scenes::FindFirst<TutoDagger>()) {
                _legs.Approach(dagger->GetNode().Position(), 0.2f);
            }
            break;
        case Kill: Grind(); break;
        case Kill_SpecificEnemy:
            // Shopping comes first, as it makes the fight easier; after a defeat comes training,
            // and only then the hunt.
            if (Improve()) {
                break;
            }
            if (_session.Seconds() < _trainUntil) {
                Prepare();
            } else {
                Hunt([param](const EnemyData& enemy) { return enemy.id == param; });
            }
            break;
        case Collect_SpecificObject: Gather(static_cast<E_StackableItemType>(param)); break;
        case EmptyCargo: GoHome(); break;
        case Build_SpecificBuilding: Erect(param); break;
        case Build_SpecificBuilding_LevelUp: Extend(param); break;
        case GetTreasureBox: FetchChest(); break;
        case OpenTreasureBox: OpenChest(); break;
        case Upgrade: _hands.Train(static_cast<E_AbilityType>(param)); break;
        case Smithy_Gacha: _hands.Draw(); break;
        // The cost has been earned by now, but a player level cannot be bought, so he fights until
        // it is high enough.
        case UnlockWeaponSlot: Wallet::Level() < NextSlot().RequireLevel ? Grind() : _hands.BuySlot(); break;
        case Weapon_LevelUp:
        case Weapon_Level_Reached:
            // A rarer spare in hand may have levels left where the old weapon had none, so this
            // comes before the question whether slot 0 can level up.
            Rearm();
            if (CanLevelUp(0)) {
                _hands.LevelUpWeapon(0);
            } else if (!Earn({GachaManager::Price()})) {
                _hands.Draw();  // Only a rarer weapon goes higher.
            }
            break;
        case Quest_Receive: VisitGiverOf(param); break;
        default: break;  // The guide arrow leads through the rest.
    }
}

void Bot::VisitGiverOf(int questId) {
    for (const NPC* npc : Scenes::FindAll<NPC>()) {
        // The giver is known by the list for the NPC's type. If none of those present has the
        // quest, nothing happens this turn.
        if (std::ranges::count(QuestManager::GetNpcQuestList(npc->_type), questId) > 0) {
            _legs.Approach(npc->GetNode().Position(), 0.8f);
        }
    }
}

void Bot::Erect(int buildingId) {
    const BuildingController& site = *WorldManager::Instance().GetBuildingController(buildingId);
    Price rest;
    for (const auto& [kind, amount] : site.GetTotalPurchaseCost()) {
        // What is already paid in and what he carries both count: of 100 with 30 paid and 20 in
        // the bag, 50 are left to earn. A part that is covered comes out as zero or less.
        rest.push_back({kind, amount - site.GetPaidValues().ValueOr(kind) - Wallet::CargoItemList().ValueOr(kind)});
    }
    if (!Earn(rest) && _legs.Approach(site.BuildingObject().PurchaseRange().GetNode().Position(), 0.3f)) {
        _legs.Stand(2.5);
    }
}

void Bot::Extend(int buildingId) {
    if (buildingId == SmithyId) {
        // The smithy is handled by taps alone; the other buildings need him to stand at their
        // upgrade range.
        NeedsDraws(buildingId) ? _hands.Draw() : _hands.UpgradeSmithy();
        return;
    }
    const BuildingBase& building = *WorldManager::Instance().TryGetBuildingObject(buildingId);
    if (_legs.Approach(building._buildingCore->UpgradeRange().GetNode().Position(),
                       buildingId == BonfireId ? 2.5f : 1.0f)) {
        _legs.Stand(1.0);
        // Screens that are still open would cover the button, so they go first. The upgrade button
        // is tried only after the interaction button could be tapped.
        _hands.DismissAll();
        if (_hands.Tap("BTN_Interaction")) {
            _hands.Tap("BTN_Upgrade");
        }
    }
}

void Bot::Prepare() {
    const Price power = TrainingPrice(E_AbilityType::Power);
    const Price health = TrainingPrice(E_AbilityType::Hp);
    // Chests go before training. With power at 300 and health at 200 he earns toward health; once
    // that can be paid, he grinds on. Nothing is bought here, that is left to `Improve`.
    if (!FetchChest() && !OpenChest() && !Earn(power.front().Amount < health.front().Amount ? power : health)) {
        Grind();
    }
}

void Bot::Rearm() {
    // The main weapon's slot comes first and so gets the rarest spare. Whether a weapon is
    // equipped is asked again for each slot, so one that has just been put in is not offered to
    // the next.
    for (int slot = 0; slot < WeaponManager::UnlockedSlotCount(); ++slot) {
        const WeaponStatusPtr held = WeaponManager::GetWeaponStatusAtSlotIndex(slot);
        WeaponStatusPtr best = held;
        for (const auto& [uniqueId, weapon] : WeaponManager::OwnList()) {
            // Only a higher rarity displaces a weapon. If equals did too, two of them could change
            // places turn after turn. An empty slot takes whatever is there.
            if (!WeaponManager::IsEquipped(uniqueId) && (!best || weapon->Rarity() > best->Rarity())) {
                best = weapon;
            }
        }
        if (best != held) {
            _hands.Replace(slot, best->WeaponId());
        }
    }
}

bool Bot::Improve() {
    if (_session.Seconds() < _nextShopping || !OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenWeaponLevelUp)) {
        return false;
    }
    _doing = "shopping";
    // Gold and gems tell whether anything was bought, so the taps need not report their success.
    const auto fortune = [] { return std::pair(Wallet::Gold(), Wallet::Gem()); };
    const auto before = fortune();
    if (CanPay({GachaManager::Price()})) {
        _hands.Draw();
    }
    // Comes between drawing and recycling, so that a rarer weapon just drawn is wielded before
    // spares are given up.
    Rearm();
    if (SpareWeaponCount() >= TooManySpares) {
        _hands.RecycleSpares();
    }
    // With the main weapon at level 10, a sub weapon is raised at level 7 or below and waits at
    // level 8.
    for (int slot = 0; slot < WeaponManager::UnlockedSlotCount(); ++slot) {
        // The main weapon has first call on the scrolls.
        if (CanLevelUp(slot) && (slot == 0 || WeaponManager::GetWeaponStatusAtSlotIndex(slot)->Level() + SubWeaponLag <=
                                                  MainWeaponLevel())) {
            _hands.LevelUpWeapon(slot);
        }
    }
    // Power is first in the list, so the others are compared with its price after this training
    // and not before it.
    for (const E_AbilityType ability : Abilities) {
        if (IsWorthTraining(ability)) {
            _hands.Train(ability);
        }
    }
    // Only a round without a purchase starts the pause of 20 seconds. As long as the purse
    // changes, he shops again on the next turn.
    if (fortune() == before) {
        _nextShopping = _session.Seconds() + ShoppingInterval;
    }
    return fortune() != before;
}

}  // namespace Zentoria::Drive
