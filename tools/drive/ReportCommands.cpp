#include <array>

#include <nlohmann/json.hpp>

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/BuildingData.h"
#include "drive/Session.h"
#include "drive/Widgets.h"
#include "economy/buildings/BuildingController.h"
#include "engine/core/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "world/characters/player/Player.h"
#include "world/world/GameStarter.h"
#include "world/world/WorldManager.h"

namespace Zentoria::Drive {

namespace {

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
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

/// The slot is -1 for one that is not equipped.
Json DescribeWeapons() {
    Json weapons = Json::array();
    for (const auto& [uniqueId, weapon] : WeaponManager::OwnList()) {
        int slot = WeaponManager::C_WEAPON_SLOT_COUNT_MAX - 1;
        while (slot >= 0 && WeaponManager::GetWeaponStatusAtSlotIndex(slot) != weapon) {
            --slot;
        }
        weapons.push_back({{"id", weapon->WeaponId()}, {"level", weapon->Level()}, {"slot", slot}});
    }
    return weapons;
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
    answer["position"] = {Rounded(position.x), Rounded(position.y), Rounded(position.z)};
    answer["weapons"] = DescribeWeapons();
    answer["buildings"] = DescribeBuildings();
}

void ReportState(Session& session, const Arguments&, Json& answer) {
    answer["seconds"] = Rounded(session.Seconds());
    if (GameStarter::LoadFinished()) {
        ReportProgress(answer);
    }
    answer["errors"] = Log::ErrorCount();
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
    {"ui", "", 0, 0, ReportWidgets},
    {"stats", "", 0, 0, ReportStats},
});

}  // namespace

std::span<const Command> ReportCommands() {
    return Commands;
}

}  // namespace Zentoria::Drive
