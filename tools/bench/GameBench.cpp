#include <array>
#include <ctime>
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "battle/BattleManager.h"
#include "content/world/Layout.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/WeaponData.h"
#include "drive/Session.h"
#include "economy/stackables/StackableItemHelper.h"
#include "economy/stackables/StackableItemPool.h"
#include "gear/weapons/WeaponManager.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/player/Player.h"

namespace Zentoria::Bench {
namespace {

/// The hunter with a weapon in hand and five flying, all with skills, in a clearing of the meadow. The enemies that
/// he slays and the loot that he takes are made up for, so the fight never thins out.
class Fight {
public:
    static constexpr int SlotCount = 6;
    static constexpr int EnemyCount = 40;
    static constexpr int PickupCount = 200;

    Fight() {
        _hunter.ForceMove(_clearing);
        Arm();
    }

    void Replenish() {
        _hunter.ResetFullHp();
        for (std::size_t index = 0; index < _enemies.size(); ++index) {
            if (_enemies[index] == nullptr || !_enemies[index]->IsAlive()) {
                _enemies[index] = Spawn(EnemyKeys[index % EnemyKeys.size()]);
            }
        }
        for (int count = TrimPickups(); count < PickupCount; ++count) {
            StackableItemHelper::SpitOutFromHarvestableObject(Loot[count % Loot.size()], 1, 1, SomewhereNear());
        }
    }

private:
    static constexpr float Radius = 6.0f;
    static constexpr int BlowsToSlay = 60;
    static constexpr std::array EnemyKeys{"CH1_Slime_2", "CH1_Mandragora"};
    static constexpr std::array Loot{E_StackableItemType::Stackable_Gold, E_StackableItemType::Stackable_Wood,
                                     E_StackableItemType::Stackable_Rock};

    /// The rarest weapon of each category.
    static void Arm() {
        std::vector<const WeaponData*> rows = DataBase::GetValues<WeaponData>();
        std::ranges::stable_sort(rows, std::greater{}, &WeaponData::Rarity);
        WeaponManager::SetUnlockedSlotCount(SlotCount);
        for (int slot = 0; slot < SlotCount; ++slot) {
            const WeaponData& row = *rows.at(0);
            WeaponManager::EquipWeapon(WeaponManager::AcquireWeapon(row.id, false, false), slot, true);
            std::erase_if(rows, [&](const WeaponData* other) { return other->Category == row.Category; });
        }
    }

    Enemy* Spawn(std::string_view key) {
        Enemy* const enemy = BattleManager::CreateEnemy(key);
        enemy->ForceMove(SomewhereNear());
        enemy->SetBirthPos(enemy->Position());
        enemy->SetParentSpawnGroupPos(_clearing);
        enemy->OriginStat().SetMaxHp(_hunter.OriginStat().DPS() * BlowsToSlay);
        enemy->ResetFullHp();
        enemy->Damaged(1, &_hunter, false, true);  // Provoked, it joins the fight at once.
        return enemy;
    }

    /// Clears away what the slain drop beyond the wanted number, and gives the number that is left.
    static int TrimPickups() {
        int count = 0;
        for (const Node* list : StackableItemPool::_Instance()->GetNode().Children()) {
            for (int index = 0; index < list->ChildCount(); ++index) {
                if (const Node& item = list->Child(index); item.IsActiveSelf() && ++count > PickupCount) {
                    item.Get<StackableItemBase>()->Return();
                }
            }
        }
        return std::min(count, PickupCount);
    }

    Vec3 SomewhereNear() {
        std::uniform_real_distribution<float> share;
        const Vec3 direction = Math::FromHeading(share(_random) * 360.0f);
        return _clearing + direction * Radius * std::sqrt(share(_random));
    }

    const Content::Layout::Region& _meadow = Content::Layout::RegionOf(1);
    const Vec3 _clearing = _meadow.OnGround(_meadow.FirstSite(Content::Layout::SiteKind::Elite).at);
    Player& _hunter = *Player::Instance();
    std::array<Ref<Enemy>, EnemyCount> _enemies;
    std::mt19937 _random;
};

/// A process can run the game only once, hence the fixed number of iterations.
void BigFight(benchmark::State& state) {
    constexpr int WarmUpFrames = 1800;
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("zentoria-bench-{}", std::random_device()());
    {
        Drive::Session session({.dataFolder = folder});
        if (session.Execute("ready")["ok"] != true) {
            state.SkipWithError("The game does not start");
            return;
        }
        session.RunSeconds(3.0);
        Fight fight;
        for (int frame = 0; frame < WarmUpFrames; ++frame) {
            fight.Replenish();
            session.RunFrames();
        }
        session.TakeStats();

        // On the processor's clock too, which a busy machine does not stretch, and without the replenishing.
        Drive::FrameStats cpu;
        for ([[maybe_unused]] auto iteration : state) {
            fight.Replenish();
            const std::clock_t start = std::clock();
            session.RunFrames();
            cpu.Add(static_cast<double>(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC, 0);
        }
        state.counters["cpu_ms_mean"] = cpu.MeanMilliseconds();
        state.counters["cpu_ms_p99"] = cpu.PercentileMilliseconds(0.99);

        const Drive::Json stats = session.Execute("stats");
        for (const char* name : {"frame_ms_p99", "allocations_per_frame", "draw_calls", "triangles", "rss_mb"}) {
            state.counters[name] = stats[name].get<double>();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BigFight)->Iterations(7200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zentoria::Bench
