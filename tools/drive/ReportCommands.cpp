#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "data/currency/UserCurrencyManager.h"
#include "data/save/SaveDataManager.h"
#include "data/save/SaveReader.h"
#include "data/save/SaveValue.h"
#include "data/save/SaveWriter.h"
#include "data/save/records/SaveData_Ability.h"
#include "data/save/records/SaveData_Costume.h"
#include "data/save/records/SaveData_Event.h"
#include "data/save/records/SaveData_OnBoarding.h"
#include "data/save/records/SaveData_Quest.h"
#include "data/save/records/SaveData_UserCurrency.h"
#include "data/save/records/SaveData_Weapon.h"
#include "data/statics/BuildingChestStoreData.h"
#include "data/statics/BuildingData.h"
#include "data/statics/QuestData.h"
#include "drive/Session.h"
#include "drive/Widgets.h"
#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/BuildingController.h"
#include "economy/buildings/kinds/BonFire.h"
#include "economy/buildings/kinds/CostumeStore.h"
#include "economy/buildings/kinds/Portal.h"
#include "economy/buildings/kinds/Smithy.h"
#include "economy/buildings/kinds/WareHouse.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestStore.h"
#include "economy/interaction/HomePlace.h"
#include "economy/interaction/InteractionPlace.h"
#include "economy/interaction/PurchasePlace.h"
#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/GlobalEventManager.h"
#include "world/characters/player/Player.h"
#include "world/world/GameStarter.h"
#include "world/world/WorldManager.h"

namespace Zentoria::Drive {

namespace {

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

/// As text: ticks pass 2^53, beyond which a reader that takes every number for a double would round them.
Json Ticks(std::int64_t ticks) {
    return std::to_string(ticks);
}

/// By the name of the kind, without those of which there is nothing.
Json Describe(const ItemAmounts& items) {
    Json amounts = Json::object();
    for (const auto& [type, amount] : items) {
        if (amount != 0) {
            amounts[Enum::ToString(type)] = amount;
        }
    }
    return amounts;
}

/// The names of the members of an enum that a map holds as true, in the order of the enum.
template <class E>
Json NamesSetIn(const OrderedMap<E, bool>& map) {
    Json names = Json::array();
    for (const auto& [member, name] : Enum::Members<E>) {
        if (map.ValueOr(member)) {
            names.push_back(name);
        }
    }
    return names;
}

/// Every weapon that is owned, in the order of its unique id. The slot is -1 for one that is not equipped; the rates
/// are rounded, as the saves write them as text.
Json DescribeWeapons() {
    Json weapons = Json::array();
    for (const auto& [uniqueId, weapon] : WeaponManager::OwnList()) {
        int slot = WeaponManager::C_WEAPON_SLOT_COUNT_MAX - 1;
        while (slot >= 0 && WeaponManager::GetWeaponStatusAtSlotIndex(slot) != weapon) {
            --slot;
        }
        Json options = Json::array();
        for (const BonusOption& option : weapon->BonusOptions()) {
            options.push_back({Enum::ToString(option.BonusOptionType()), Rounded(option.Value())});
        }
        weapons.push_back({{"id", weapon->WeaponId()},
                           {"level", weapon->Level()},
                           {"slot", slot},
                           {"uid", uniqueId},
                           {"rarity", Enum::ToString(weapon->Rarity())},
                           {"lock", weapon->IsLock()},
                           {"new", weapon->IsNew()},
                           {"add_rate", Rounded(weapon->AddRate())},
                           {"fixed_dps", weapon->FixedDPSAdd()},
                           {"options", std::move(options)}});
    }
    return weapons;
}

/// What the weapon save holds beside the weapons: the slots open, the ids issued, the draws by rarity and every
/// weapon ever obtained.
Json DescribeArsenal() {
    Json arsenal = Json::object();
    if (const auto record = SaveDataManager::GetData<SaveData_Weapon>()) {
        Json draws = Json::object();
        for (const auto& [rarity, count] : record->GachaCount_PerRarity) {
            draws[Enum::ToString(rarity)] = count;
        }
        Json obtained = Json::array();
        for (const int id : record->FirstAquiredWeapons) {
            obtained.push_back(id);
        }
        arsenal = {{"slots", record->UnlockedSlotCount},
                   {"last_uid", record->LastInsertIndex},
                   {"next_acquire", record->NextAcquireIndex},
                   {"draws", std::move(draws)},
                   {"obtained", std::move(obtained)}};
    }
    return arsenal;
}

/// The level of each ability, by its name.
Json DescribeAbilities() {
    Json abilities = Json::object();
    if (const auto record = SaveDataManager::GetData<SaveData_Ability>()) {
        for (const auto& [type, level] : record->AbilityLevelDict) {
            abilities[Enum::ToString(type)] = level;
        }
    }
    return abilities;
}

/// The costumes owned, by id, and the one worn.
Json DescribeCostumes() {
    Json costumes = Json::object();
    if (const auto record = SaveDataManager::GetData<SaveData_Costume>()) {
        Json owned = Json::array();
        for (const auto& [id, costume] : record->OwnList) {
            owned.push_back(id);
        }
        costumes = {{"owned", std::move(owned)}, {"worn", record->EquipID}};
    }
    return costumes;
}

/// The hunter's experience and the smithy's, with its level, the room in his bag, and when he last took the portal
/// home, in local ticks as text, from which its cool time runs.
Json DescribeExperience() {
    Json experience = Json::object();
    if (const auto wallet = SaveDataManager::GetData<SaveData_UserCurrency>()) {
        experience = {{"exp", wallet->ExpAcc},
                      {"smithy_level", wallet->SmithyLevel},
                      {"smithy_exp", wallet->SmithyExpAcc},
                      {"max_cargo", wallet->MaxCargo},
                      {"portal_taken", Ticks(wallet->LastEnterPortalTimeTick)}};
    }
    return experience;
}

/// The bosses beaten, by their index in the main quests.
Json DescribeBossesCleared() {
    Json bosses = Json::array();
    if (const auto record = SaveDataManager::GetData<SaveData_Quest>()) {
        for (const auto& [boss, cleared] : record->MainQuestClears) {
            if (cleared) {
                bosses.push_back(boss);
            }
        }
    }
    return bosses;
}

/// The level of each that stands, by its key.
Json DescribeBuildings() {
    Json buildings = Json::object();
    for (const BuildingData* row : DataBase::GetValues<BuildingData>()) {
        const BuildingController* building = WorldManager::Instance().GetBuildingController(row->id);
        if (building != nullptr && building->CurLevel() > 0) {
            buildings[row->key] = building->CurLevel();
        }
    }
    return buildings;
}

/// Each building that stands for sale, by its key.
template <class Visit>
void ForEachPad(const Visit& visit) {
    for (const BuildingData* row : DataBase::GetValues<BuildingData>()) {
        const BuildingController* building = WorldManager::Instance().GetBuildingController(row->id);
        if (building != nullptr && building->BuildingState() == BuildingStateType::Purchasable) {
            visit(row->key, *building, building->BuildingObject().PurchaseRange());
        }
    }
}

/// The keys of the buildings that stand for sale.
Json DescribeForSale() {
    Json keys = Json::array();
    ForEachPad(
        [&keys](const std::string& key, const BuildingController&, const PurchasePlace&) { keys.push_back(key); });
    return keys;
}

/// The buildings that are not yet for sale, by the tutorial step that puts each up for sale: a restart that reaches the
/// step puts it up.
Json DescribeUnlocks() {
    Json unlocks = Json::object();
    for (const BuildingData* row : DataBase::GetValues<BuildingData>()) {
        const BuildingController* building = WorldManager::Instance().GetBuildingController(row->id);
        if (building != nullptr && building->BuildingState() == BuildingStateType::NotVisible) {
            unlocks[std::to_string(Enum::ToInt(building->BuildingObject().UnlockTutoProgress()))].push_back(row->key);
        }
    }
    return unlocks;
}

/// What a pad's first level sets beyond the build counts, as the building's kind does it when it comes to stand: the
/// level that it reports, the chest slots that it opens, the flags that it raises and the menus that it opens. Counts
/// under `sets` are set to the value, under their event and then their parameter. This follows the kinds' own
/// `OnInstalled` and `OnUpgradeLevel`; the kill soak's `builds` holds it to what each kind does at a restart.
Json DescribeFirstLevel(const BuildingController& building) {
    const BuildingBase& kind = building.BuildingObject();
    const std::string id = std::to_string(building.Id());
    Json sets = Json::object();
    Json flags = Json::array();
    Json opened = Json::array();
    Json first = Json::object();
    const auto reportsLevel = [&] { sets["Build_SpecificBuilding_LevelUp"][id] = 1; };
    if (dynamic_cast<const BonFire*>(&kind) != nullptr) {
        reportsLevel();
        flags.push_back(Enum::ToString(E_OnboardingFlag::Built_BonFire));
        opened.push_back(Enum::ToString(E_OpenContentsType::OpenAbility));
    } else if (dynamic_cast<const ChestStore*>(&kind) != nullptr) {
        if (const auto* row = DataBase::Get<BuildingChestStoreData>(1)) {
            reportsLevel();
            sets["Chest_SlotOpen"]["0"] = row->UnlockCount;
            first["chest_slots"] = row->UnlockCount;
        }
        flags.push_back(Enum::ToString(E_OnboardingFlag::Feature_ChestSpawn));
        opened.push_back(Enum::ToString(E_OpenContentsType::OpenWeaponInventory));
    } else if (dynamic_cast<const WareHouse*>(&kind) != nullptr) {
        reportsLevel();
    } else if (dynamic_cast<const Smithy*>(&kind) != nullptr) {
        opened.push_back(Enum::ToString(E_OpenContentsType::OpenGacha));
    } else if (dynamic_cast<const Portal*>(&kind) != nullptr) {
        flags.push_back(Enum::ToString(E_OnboardingFlag::Feature_HomePortal));
    } else if (dynamic_cast<const CostumeStore*>(&kind) != nullptr) {
        opened.push_back(Enum::ToString(E_OpenContentsType::OpenCostume));
    }
    first["sets"] = std::move(sets);
    first["flags"] = std::move(flags);
    first["opened"] = std::move(opened);
    return first;
}

/// What has been paid at each pad, by the building's key, with what is still in the air: that has left the wallet.
Json DescribePayments() {
    Json payments = Json::object();
    ForEachPad([&payments](const std::string& key, const BuildingController& building, const PurchasePlace& pad) {
        Json paid = Json::object();
        for (const auto& [type, price] : building.GetTotalPurchaseCost()) {
            if (const std::int64_t amount = building.GetPaidValues().ValueOr(type) + pad.GetAmountInFlight(type)) {
                paid[Enum::ToString(type)] = amount;
            }
        }
        if (!paid.empty()) {
            payments[key] = std::move(paid);
        }
    });
    return payments;
}

/// The id, the whole price and what the first level sets of each building that has something paid, by its key: a
/// restart builds the one whose saved payment meets its price.
Json DescribePricesPaidAt(const Json& payments) {
    Json pads = Json::object();
    ForEachPad([&](const std::string& key, const BuildingController& building, const PurchasePlace&) {
        if (payments.contains(key)) {
            pads[key] = {{"id", building.Id()},
                         {"price", Describe(building.GetTotalPurchaseCost())},
                         {"first_level", DescribeFirstLevel(building)}};
        }
    });
    return pads;
}

/// What has left the cargo at home and is still on its way into the stock.
Json DescribeUnloading() {
    ItemAmounts unloading;
    if (const auto wallet = SaveDataManager::GetData<SaveData_UserCurrency>()) {
        for (const auto& load : wallet->CargoInTransit) {
            for (const auto& [type, amount] : *load) {
                unloading.Set(type, unloading.ValueOr(type) + amount);
            }
        }
    }
    return Describe(unloading);
}

/// The hunter's place as the world record holds it, written and read back as a save and a start do: a float keeps
/// seven digits there.
Vec3 SavedPlace() {
    const Vec3 place = WorldManager::Instance().LoadedPlayerPosition();
    SaveWriter node;
    node.Add("x", place.x);
    node.Add("y", place.y);
    node.Add("z", place.z);
    const SaveValue document = SaveValue::Parse(node.ToString());
    const SaveReader saved(document);
    return {saved.Float("x"), saved.Float("y"), saved.Float("z")};
}

/// Whether the hunter, standing at that place, is in the circle around the bonfire as it is once the bonfire stands:
/// a start that puts him there brings him home.
bool IsAtHome(Vec3 place) {
    const Player& hunter = *Player::Instance();
    for (const BuildingData* row : DataBase::GetValues<BuildingData>()) {
        const BuildingController* building = WorldManager::Instance().GetBuildingController(row->id);
        const auto* bonfire = building != nullptr ? dynamic_cast<const BonFire*>(&building->BuildingObject()) : nullptr;
        if (bonfire == nullptr || !bonfire->_homePlace || hunter.Collider() == nullptr) {
            continue;
        }
        const HomePlace& home = *bonfire->_homePlace;
        Solid circle = home._interactionPlace->_col->WorldSolid();
        circle.radius *= BonFire::C_HOMEPLACE_RANGE_AFTER_PURCHASE / home.Range();
        Solid body = hunter.Collider()->WorldSolid();
        body.center += place - hunter.Position();
        return circle.Touches(body);
    }
    return false;
}

/// Each active quest's progress, by its id.
Json DescribeQuests() {
    Json quests = Json::object();
    for (const auto& [id, quest] : QuestManager::ActiveQuestInstanceList()) {
        quests[std::to_string(id)] = quest->Progression();
    }
    return quests;
}

/// What each active quest counts, by its id: the event and its parameter, the count it needs, whether it counts from
/// the start of the game or from its receipt, and the tutorial step that reaching it sets, if any.
Json DescribeGoals() {
    Json goals = Json::object();
    for (const auto& [id, quest] : QuestManager::ActiveQuestInstanceList()) {
        const std::optional<E_TutoProgress> step = OnBoardingManager::FindStep(quest->Data().CondFinishedOnboarding);
        goals[std::to_string(id)] = {{"event", Enum::ToString(quest->Condition_Type())},
                                     {"param", quest->Condition_Param()},
                                     {"target", quest->Condition_Count()},
                                     {"accumulate", quest->Data().Accumulate},
                                     {"tutorial", step ? Json(Enum::ToInt(*step)) : Json()}};
    }
    return goals;
}

/// The main quests from the active one to the last, that one included.
int MainQuestsLeft() {
    int left = 0;
    for (const QuestData* row = DataBase::Get<QuestData>(QuestManager::GetActiveQuestId(E_QuestType::Main));
         row != nullptr && row->Quest_Type_Enum == E_QuestType::Main && left <= DataBase::GetCount<QuestData>();
         row = DataBase::Get<QuestData>(row->Next_Id)) {
        ++left;
    }
    return left;
}

/// The counts of the global events, by the type's name and then by the parameter.
Json DescribeEvents() {
    Json events = Json::object();
    if (const auto record = SaveDataManager::GetData<SaveData_Event>()) {
        for (const auto& [type, counts] : record->EventCountList) {
            Json& byParameter = events[Enum::ToString(type)] = Json::object();
            for (const auto& [parameter, count] : counts) {
                byParameter[std::to_string(parameter)] = count;
            }
        }
    }
    return events;
}

/// The chests in the store's slots, with the moments at which they began and end opening, in ticks as text.
Json DescribeChests() {
    Json chests = Json::array();
    for (const ChestStatusPtr& chest : ChestManager::OwnChestList()) {
        if (chest) {
            chests.push_back({{"id", chest->ID_Chest},
                              {"slot", chest->SlotIndex},
                              {"state", Enum::ToString(chest->State)},
                              {"reveal_start", Ticks(chest->RevealStartTimeTick)},
                              {"reveal_finish", Ticks(chest->RevealFinishTimeTick)}});
        }
    }
    return chests;
}

/// The names of the onboarding flags that are set.
Json DescribeFlags() {
    Json flags = Json::array();
    for (const auto& [flag, name] : Enum::Members<E_OnboardingFlag>) {
        if (flag != E_OnboardingFlag::Unknown && OnBoardingManager::IsOnboardingFlagExists(flag)) {
            flags.push_back(name);
        }
    }
    return flags;
}

/// The names of the menus that the story has opened.
Json DescribeOpened() {
    const auto record = SaveDataManager::GetData<SaveData_OnBoarding>();
    return record ? NamesSetIn(record->IsOpenTypes) : Json::array();
}

void ReportProgress(Json& answer) {
    const Player& hunter = *Player::Instance();
    const Vec3 position = hunter.Position();
    answer["tutorial"] = Enum::ToInt(OnBoardingManager::CurrentStep());
    answer["quest"] = QuestManager::GetActiveQuestId(E_QuestType::Main);
    answer["stage"] = WorldManager::Instance().UnlockedStage();
    answer["level"] = UserCurrencyManager::Level();
    answer["hp"] = hunter.Hp();
    answer["gold"] = UserCurrencyManager::Gold();
    answer["gem"] = UserCurrencyManager::Gem();
    answer["items"] = Describe(UserCurrencyManager::GetAllStackableItemAmount());
    answer["cargo"] = Describe(UserCurrencyManager::CargoItemList());
    answer["unloading"] = DescribeUnloading();
    answer["position"] = {Rounded(position.x), Rounded(position.y), Rounded(position.z)};
    // Where a start from the saves puts him.
    const Vec3 place = SavedPlace();
    answer["saved_place"] = {Rounded(place.x), Rounded(place.y), Rounded(place.z)};
    answer["weapons"] = DescribeWeapons();
    answer["buildings"] = DescribeBuildings();
    answer["paid"] = DescribePayments();
    answer["for_sale"] = DescribeForSale();
    answer["quests"] = DescribeQuests();
    const std::span<const int> completed = QuestManager::CompletedQuestList();
    answer["completed"] = std::vector<int>(completed.begin(), completed.end());
    answer["main_quests_left"] = MainQuestsLeft();
    answer["events"] = DescribeEvents();
    answer["chests"] = DescribeChests();
    answer["chest_slots"] = ChestManager::UnlockedSlotCount();
    answer["flags"] = DescribeFlags();
    answer["opened"] = DescribeOpened();
    answer["abilities"] = DescribeAbilities();
    answer["costumes"] = DescribeCostumes();
    answer["arsenal"] = DescribeArsenal();
    answer["bosses"] = DescribeBossesCleared();
    answer["experience"] = DescribeExperience();
}

void ReportState(Session& session, const Arguments&, Json& answer) {
    answer["seconds"] = Rounded(session.Seconds());
    if (GameStarter::LoadFinished()) {
        ReportProgress(answer);
    }
    answer["errors"] = Log::ErrorCount();
}

/// The state as one line at the end of the file: first the state now, which the saves hold or a restart from them would
/// show, then the state whenever saves are about to be written: what a restart after a kill must show, but for what
/// may wait. With it come the prices of the pads that have something paid, the steps that put buildings up for sale
/// and the goals of the active quests, which say what a restart that builds at a pad or counts the dagger must show,
/// and whether a start at the place that the saves hold for the hunter brings him home.
/// Each line is written at once, so that a kill leaves all but the line that it cuts. The stage must be loaded, as
/// nothing is written before.
void TraceState(Session&, const Arguments& arguments, Json&) {
    if (!GameStarter::LoadFinished()) {
        throw CommandError("the stage is still loading: trace after \"ready stage\"");
    }
    const std::string path(arguments.Word(0));
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) {
        throw CommandError("{} cannot be written: {}", path, std::strerror(errno));
    }
    const auto closer = std::shared_ptr<int>(new int(file), [](const int* opened) {
        ::close(*opened);
        delete opened;
    });
    const auto writeState = [closer] {
        // The frame as the saves count it, which is what their reservations wait for.
        Json state{{"frame", Time::FrameCount()}};
        ReportProgress(state);
        state["home"] = IsAtHome(SavedPlace());
        state["pads"] = DescribePricesPaidAt(state["paid"]);
        state["unlocks"] = DescribeUnlocks();
        state["goals"] = DescribeGoals();
        const std::string line = state.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
        for (std::size_t written = 0; written < line.size();) {
            const ssize_t count = ::write(*closer, line.data() + written, line.size() - written);
            if (count <= 0) {
                Log::Error("[Drive] The trace cannot be written: {}", std::strerror(errno));
                return;
            }
            written += static_cast<std::size_t>(count);
        }
    };
    writeState();
    SaveDataManager::OnWriting += [writeState] {
        if (GameStarter::LoadFinished()) {
            writeState();
        }
    };
}

bool IsPaying() {
    bool isPaying = false;
    ForEachPad([&isPaying](const std::string&, const BuildingController& building, const PurchasePlace& pad) {
        for (const auto& [type, price] : building.GetTotalPurchaseCost()) {
            isPaying = isPaying || pad.GetAmountInFlight(type) > 0;
        }
    });
    return isPaying;
}

/// A pad whose price is paid in full once what is in the air has landed, and some of it is still in the air.
bool IsPaidUpInTheAir() {
    bool isPaidUp = false;
    ForEachPad([&isPaidUp](const std::string&, const BuildingController& building, const PurchasePlace& pad) {
        bool isInTheAir = false;
        bool isCovered = true;
        for (const auto& [type, price] : building.GetTotalPurchaseCost()) {
            const std::int64_t inTheAir = pad.GetAmountInFlight(type);
            isInTheAir = isInTheAir || inTheAir > 0;
            isCovered = isCovered && building.GetPaidValues().ValueOr(type) + inTheAir >= price;
        }
        isPaidUp = isPaidUp || (isInTheAir && isCovered);
    });
    return isPaidUp;
}

/// Taken, and not yet counted: that waits for the end of his pose.
bool IsDaggerUncounted() {
    return OnBoardingManager::IsDaggerEat() &&
           GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Guide_AcquireTutoDagger) == 0;
}

/// Goods have left the cargo and are still on their way into the stock.
bool IsUnloading() {
    const auto wallet = SaveDataManager::GetData<SaveData_UserCurrency>();
    return wallet != nullptr &&
           std::ranges::any_of(wallet->CargoInTransit, [](const auto& load) { return !load->IsEmpty(); });
}

[[noreturn]] void Die() {
    std::fflush(nullptr);
    ::raise(SIGKILL);
    std::abort();
}

/// From now on, the game dies of SIGKILL:
/// - `paying`: at one of the writes of its saves that find a price in the air between the hunter and a pad, picked at
///   random: such moments are too brief to be hit from outside. Never at the first write of a payment, so that the
///   files that it leaves hold some of the price in the air.
/// - `paid`: at the end of the first frame in which the saves were written while a pad's whole price was paid but for
///   what is still in the air, so that the files hold that price as paid and the building as not yet built.
/// - `dagger`: the same, for a write while the dagger was taken and not yet counted.
/// - `unloading`: the same, for a write while goods were on their way from the cargo into the stock.
/// - `writing`: as the next write of the saves begins, once a trace has its line and before any file is replaced.
void DieAtASave(Session& session, const Arguments& arguments, Json&) {
    const std::string_view moment = arguments.Word(0);
    if (moment == "writing") {
        SaveDataManager::OnWriting += [] {
            if (GameStarter::LoadFinished()) {
                Die();
            }
        };
        return;
    }
    if (moment == "paid" || moment == "dagger" || moment == "unloading") {
        const auto isThatMoment = moment == "paid"     ? &IsPaidUpInTheAir
                                  : moment == "dagger" ? &IsDaggerUncounted
                                                       : &IsUnloading;
        auto isDue = std::make_shared<bool>(false);
        SaveDataManager::OnWriting +=
            [isDue, isThatMoment] { *isDue = *isDue || (GameStarter::LoadFinished() && isThatMoment()); };
        Application::OnDraw() += [isDue] {
            if (*isDue) {
                Die();
            }
        };
        return;
    }
    if (moment != "paying") {
        throw CommandError("usage: die paying|paid|dagger|unloading|writing");
    }
    auto luck = std::make_shared<Rng>(static_cast<std::uint64_t>(session.Frames()));
    SaveDataManager::OnWriting += [luck, wasPaying = std::make_shared<bool>(false)] {
        const bool isPaying = GameStarter::LoadFinished() && IsPaying();
        if (std::exchange(*wasPaying, isPaying) && isPaying && luck->Range(0, 2) == 0) {
            Die();
        }
    };
}

/// The rectangle is [x, y, width, height].
Json Describe(const Node& node, std::string_view kind) {
    const Rect area = Interface::VisibleScreenRect(node);
    return {{"name", node.Name()},
            {"kind", kind},
            {"rect",
             {Math::RoundToInt(area.min.x), Math::RoundToInt(area.min.y), Math::RoundToInt(area.Width()),
              Math::RoundToInt(area.Height())}}};
}

void ReportWidgets(Session&, const Arguments&, Json& answer) {
    Json& widgets = answer["widgets"] = Json::array();
    for (const RectTransform* rect : Scenes::FindAll<RectTransform>()) {
        const Node& node = rect->GetNode();
        if (!Interface::IsVisible(node)) {
            continue;
        }
        if (const auto* button = node.Get<Selectable>(); button != nullptr && button->IsEnabled()) {
            Json& widget = widgets.emplace_back(Describe(node, "button"));
            widget["enabled"] = button->AcceptsInput();
            widget["covered"] = !Widgets::PressPoint(node);
        }
        if (const auto* text = node.Get<Text>();
            text != nullptr && text->IsEnabled() && text->GetColor().a > 0.0f && !text->GetText().empty()) {
            widgets.emplace_back(Describe(node, "text"))["text"] = text->GetText();
        }
    }
}

void ReportStats(Session& session, const Arguments&, Json& answer) {
    constexpr double bytesPerMegabyte = 1024.0 * 1024.0;
    const FrameStats stats = session.TakeStats();
    const RenderFrame::Cost cost = session.GatherFrame().GetCost();
    answer["frames"] = stats.Frames();
    answer["frame_ms_mean"] = Rounded(stats.MeanMilliseconds());
    answer["frame_ms_p99"] = Rounded(stats.PercentileMilliseconds(0.99));
    answer["allocations_per_frame"] = Rounded(stats.AllocationsPerFrame());
    answer["draw_calls"] = cost.drawCalls;
    answer["triangles"] = cost.triangles;
    answer["rss_mb"] = Rounded(static_cast<double>(Device::Current().MemoryInUse().residentBytes) / bytesPerMegabyte);
}

constexpr auto Commands = std::to_array<Command>({
    {"state", "", 0, 0, ReportState},
    {"trace", "FILE", 1, 1, TraceState},
    {"die", "paying|paid|dagger|unloading|writing", 1, 1, DieAtASave},
    {"ui", "", 0, 0, ReportWidgets},
    {"stats", "", 0, 0, ReportStats},
});

}  // namespace

std::span<const Command> ReportCommands() {
    return Commands;
}

}  // namespace Zentoria::Drive
