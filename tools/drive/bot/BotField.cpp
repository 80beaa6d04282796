/*
 * Picks the bot's next step in the field when it is short of something or its cargo is full. Earn
 * finds the first shortfall in a price and either goes home or calls Gather, which tries offers,
 * crops, prey, draws and chests in turn. A step walks a short stride through _legs or taps through
 * _hands and then returns, so it has to be called again and again. True from Earn, Hunt or Harvest
 * means that there was something to do, not that it is finished.
 */
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/EnemyData.h"
#include "drive/Session.h"
#include "drive/bot/Bot.h"
#include "economy/buildings/BuildingBase.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestSpawner.h"
#include "economy/chests/ChestStore.h"
#include "economy/interaction/BuildingPlace.h"
#include "economy/interaction/HarvestableObject.h"
#include "economy/interaction/InteractionPlace.h"
#include "economy/stackables/StackableItemBase.h"
#include "engine/scene/Scenes.h"
#include "gear/gacha/GachaManager.h"
#include "meta/lobby/UI_MenuButton_Portal.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/enemies/EnemySpawnGroup.h"
#include "world/characters/player/Player.h"
#include "world/world/WorldManager.h"

namespace Zentoria::Drive {

namespace {

using Wallet = UserCurrencyManager;
using enum E_StackableItemType;

constexpr float LootRadius = 7.0f;
constexpr float StrikingDistance = 1.5f;
constexpr float LowHealth = 0.3f;
constexpr int ChestHouseId = 2;

float DistanceTo(const Component& thing) {
    return glm::distance(Player::Existing()->Position(), thing.GetNode().Position());
}

/// The nearest that passes the test, which is tried on as few as possible.
template <class T, class Test>
T* Nearest(std::vector<T*> things, Test passes) {
    // Sorting first lets the search stop at the first that passes, which matters because
    // Legs::CanReach searches for paths. The vector is a copy, so _groups keeps its own order. An
    // empty list gives null.
    std::ranges::stable_sort(things, {}, [](const T* thing) { return DistanceTo(*thing); });
    const auto found = std::ranges::find_if(things, [&](const T* thing) { return passes(*thing); });
    return found != things.end() ? *found : nullptr;
}

// Until the bonfire is unlocked a full cargo does not count, and he carries on.
bool MustUnload() {
    return Wallet::CheckCargoMaxed() && OnBoardingManager::IsBoneFireUnlocked();
}

bool IsPlain(const EnemyData& enemy) {
    return !enemy.IsElite && !enemy.key.ends_with("_Bat") && !enemy.key.ends_with("_Unique");
}

}  // namespace

// The spawn groups are looked up once, here, so the scene must already hold them.
Bot::Bot(Session& session, Policy policy, std::uint64_t seed)
    : _session(session), _policy(policy), _whim(seed), _groups(Scenes::FindAll<EnemySpawnGroup>()) {}

bool Bot::Earn(const Price& price) {
    for (const auto& [kind, amount] : price) {
        const std::int64_t missing = amount - Wallet::GetStackableItemAmount(kind);
        if (missing > 0) {
            // With a price of 50 and 30 in the wallet, 20 are missing. A cargo of 20 of that kind
            // covers it and only has to be brought home, while 19 means gathering more.
            Wallet::CargoItemList().ValueOr(kind) >= missing&& OnBoardingManager::IsBoneFireUnlocked() ? GoHome()
                                                                                                       : Gather(kind);
            // Both branches have just set _doing anew, so this suffix does not pile up.
            _doing += fmt::format(" for {} more {}", missing, kind);
            return true;
        }
    }
    return false;
}

void Bot::Gather(E_StackableItemType kind) {
    const auto dropsIt = [kind](const EnemyData& enemy) {
        return IsPlain(enemy) && (enemy.DropItemType_Enum == kind || enemy.DropItemType2_Enum == kind);
    };
    if (MustUnload()) {
        GoHome();
    } else if (TakeOffer(kind)) {
        // Of all, the quickest.
    } else if (kind == Stackable_Gold) {
        Grind();
    } else if (!Harvest(kind) && !Hunt(dropsIt)) {
        // What neither grows nor drops comes from chests, and from recycling what the gems buy.
        const CurrencyInfo draw = GachaManager::Price();
        // The draw must not cost the very kind he is short of.
        if (kind != draw.CostType && Wallet::CheckStackableItemEnough(draw.CostType, draw.Amount)) {
            _hands.Draw();
            Rearm();
            _hands.RecycleSpares();
        } else if (!FetchChest() && !OpenChest() && !MakeRoomForChest(kind)) {
            Grind();
        }
    }
}

bool Bot::TakeOffer(E_StackableItemType kind) {
    _doing = "taking an offer";
    return _hands.TakeOffer(kind);
}

void Bot::Grind() {
    if (MustUnload()) {
        GoHome();
        return;
    }
    // The division comes first: up to 3 defeats take off 0, 4 to 7 take off 1, 8 to 11 take off 0
    // again. So he switches between the highest unlocked stage and the one below it every four
    // defeats.
    const int stage = WorldManager::Instance().UnlockedStage() - _defeats / 4 % 2;
    for (int theme = std::max(stage, 1); theme >= 1; --theme) {
        if (Hunt([theme](const EnemyData& enemy) { return IsPlain(enemy) && enemy.ThemeId == theme; })) {
            return;
        }
    }
}

bool Bot::Hunt(const EnemyFilter& isPrey) {
    const auto suits = [&](const EnemySpawnGroup& group) {
        return group.EnemyData() != nullptr && isPrey(*group.EnemyData()) && _legs.CanReach(group.GetNode().Position());
    };
    // A group with enemies listed wins over a nearer one without. Only when no such group suits
    // does he head for an empty one.
    const EnemySpawnGroup* group =
        Nearest(_groups, [&](const auto& it) { return !it.EnemyList().empty() && suits(it); });
    group = group != nullptr ? group : Nearest(_groups, suits);
    if (group == nullptr) {
        return false;
    }
    // An elite's group within 14 units, twice LootRadius, makes it a duel, and then neither
    // wounds, a full cargo nor loot draws him away.
    const bool isDuel = group->EnemyData()->IsElite && DistanceTo(*group) < 2 * LootRadius;
    const bool isHurt = Player::Existing()->HpRate() < LowHealth && OnBoardingManager::IsBoneFireUnlocked();
    if (!isDuel && (isHurt || MustUnload())) {
        GoHome();
    } else if (isDuel || !PickUpLoot()) {
        _doing = fmt::format("hunting {}", group->EnemyData()->key);
        const std::vector<Enemy*> enemies(group->EnemyList().begin(), group->EnemyList().end());
        const Enemy* prey = Nearest(enemies, [](const Enemy& enemy) { return enemy.IsAlive(); });
        if (_legs.Approach(prey != nullptr ? prey->Position() : group->GetNode().Position(), StrikingDistance)) {
            _legs.Stand(0.5);
        }
    }
    return true;
}

// True as long as there is a crop he can reach, even while he is still walking or picking up loot,
// so Gather does not move on to other sources.
bool Bot::Harvest(E_StackableItemType kind) {
    const HarvestableObject* crop = Nearest(Scenes::FindAll<HarvestableObject>(), [&](const HarvestableObject& it) {
        return it._stackableItemType == kind && it.IsEnable() && !it.IsHarvestComplete() &&
               _legs.CanReach(it.GetNode().Position());
    });
    if (crop != nullptr && !PickUpLoot()) {
        _doing = "harvesting";
        if (_legs.Approach(crop->GetNode().Position(), 1.0f)) {
            _legs.Stand(1.5);
        }
    }
    return crop != nullptr;
}

// True only while he is still on the way to loot. On arrival it gives false, and the caller goes
// on with its own work in the same call and overwrites _doing, which is set here even when nothing
// lies near.
bool Bot::PickUpLoot() {
    if (Wallet::CheckCargoMaxed()) {
        return false;
    }
    const StackableItemBase* loot = Nearest(Scenes::FindAll<StackableItemBase>(), [](const StackableItemBase& item) {
        return item.Interactable() && DistanceTo(item) < LootRadius;
    });
    _doing = "picking up loot";
    return loot != nullptr && !_legs.Approach(loot->GetNode().Position(), 0.4f);
}

// False lets the caller carry on with something else: there is no need to unload, or a group
// within 14 units still has a living elite.
bool Bot::Unload() {
    if (!MustUnload()) {
        return false;
    }
    const auto isBossAtHand = [](const EnemySpawnGroup& group) {
        return group.EnemyData() != nullptr && group.EnemyData()->IsElite && DistanceTo(group) < 2 * LootRadius &&
               std::ranges::any_of(group.EnemyList(), [](const Enemy* enemy) { return enemy->IsAlive(); });
    };
    if (std::ranges::any_of(_groups, [&](const EnemySpawnGroup* group) { return isBossAtHand(*group); })) {
        return false;
    }
    GoHome();
    return true;
}

void Bot::GoHome() {
    _doing = "going home";
    // Until the portal has cooled down its button only shows the time left, and a tap on it does nothing.
    const auto* portal = Scenes::FindFirst<UI::UI_MenuButton_Portal>();
    if (portal != nullptr && portal->Visible() && portal->IsPortalCooltimeReady() && _hands.Tap("BTN_Portal")) {
        _legs.Stand(2.0);
        return;
    }
    if (_legs.Approach(WorldManager::Instance().TF_Home()->Position(), 0.8f)) {
        _legs.Stand(1.0);
    }
}

const ChestSpawner* Bot::ChestInTheField() {
    // Each stage has one, of its number, and the later are the richer.
    const ChestSpawner* best = nullptr;
    for (const ChestSpawner* spawner : Scenes::FindAll<ChestSpawner>()) {
        // CanReach comes last because it searches for paths. At unlocked stage 3, with chests out
        // at 1, 2 and 4, the answer is 2 if he can reach it, and otherwise 1 if he can reach that.
        if (spawner->IsChestSpawned() && spawner->ID() <= WorldManager::Instance().UnlockedStage() &&
            (best == nullptr || spawner->ID() > best->ID()) && _legs.CanReach(spawner->GetNode().Position())) {
            best = spawner;
        }
    }
    return best;
}

bool Bot::FetchChest() {
    _doing = "fetching a chest";
    // A chest in hand is delivered before the slots are looked at.
    if (Player::Existing()->IsCarryingChest()) {
        _legs.Approach(Scenes::FindFirst<ChestStore>()->_interactionPlace_InsertBox->GetNode().Position(), 0.2f);
        return true;
    }
    const ChestSpawner* chest = ChestInTheField();
    if (chest == nullptr || ChestManager::IsFullSlot()) {
        return false;
    }
    _legs.Approach(chest->_chestSpawnPoint->Position(), 0.2f);
    return true;
}

bool Bot::MakeRoomForChest(E_StackableItemType kind) {
    const BuildingBase* house = WorldManager::Instance().TryGetBuildingObject(ChestHouseId);
    if (house == nullptr || !house->IsInstalled() || house->CurLevel() >= house->GetLimitMaxLevel() ||
        !ChestManager::IsFullSlot() || ChestInTheField() == nullptr) {
        return false;
    }
    // Not with what he is short of.
    const std::vector<CurrencyInfo>* price = house->GetUpgradeCostInfos(house->CurLevel());
    // One part that he cannot pay, or that is of the kind he is gathering, rules out the whole
    // upgrade.
    if (price == nullptr || std::ranges::any_of(*price, [kind](const CurrencyInfo& part) {
            return part.CostType == kind || !Wallet::CheckStackableItemEnough(part.CostType, part.Amount);
        })) {
        return false;
    }
    Extend(ChestHouseId);
    _doing = "making room for a chest";
    return true;
}

bool Bot::OpenChest() {
    _doing = "opening a chest";
    for (const ChestStatusPtr& chest : ChestManager::OwnChestList()) {
        if (chest && chest->RevealFinishTimeTick <= DateTime::Now().ticks) {
            // A covered joypad keeps Approach from arriving, but the screen over it may be the
            // chest's own, so the button is tried in that case too.
            if (_legs.Approach(Scenes::FindFirst<ChestStore>()->BuildingRange().GetNode().Position(), 0.3f) ||
                Legs::IsCovered()) {
                _legs.Stand(1.5);
                if (!_hands.Tap(fmt::format("BTN_OpenChest{}", chest->SlotIndex))) {
                    // The screen opens only as he steps up to the counter.
                    _hands.DismissAll();
                    // These strides take him away from the counter, so that a later call makes him
                    // step up to it again.
                    for (int stride = 0; stride < 3; ++stride) {
                        GoHome();
                    }
                }
            }
            return true;
        }
    }
    return false;
}

}  // namespace Zentoria::Drive
