/*
 * Builds fights whose damage can be predicted: Wield equips a weapon by its skill, Toughen fixes
 * the stats, and Dummy places a rooted target. CountShots and Wounds then measure what happens,
 * and Dismiss clears the yard for the next round. The reference from Wield should be fetched anew
 * after each change of weapon.
 */
#include "battle/skills/SkillTest.h"

#include <numeric>
#include <set>

#include "battle/BattleManager.h"
#include "battle/Bullet.h"
#include "battle/weapons/WeaponSlotManager.h"
#include "data/statics/WeaponData.h"
#include "gear/weapons/WeaponManager.h"

namespace Zentoria {

// Takes the first row that has the skill as its basic attack or its passive one, and throws if
// there is none. Toughen comes last, after equipping, so the fixed stats are in place when the
// case begins.
Weapon& SkillTest::Wield(E_SkillKeyType skill, bool isFlying) {
    const std::vector<const WeaponData*> rows = DataBase::GetValues<WeaponData>();
    const auto row = std::ranges::find_if(rows, [id = Enum::ToInt(skill)](const WeaponData* each) {
        return each->SkillID_BA == id || each->SkillID_PSV == id;
    });
    if (row == rows.end()) {
        throw std::invalid_argument(fmt::format("No weapon has {}", skill));
    }
    const int owned = WeaponManager::AcquireWeapon((*row)->id, false, false);
    Weapon* weapon = nullptr;
    if (isFlying) {
        WeaponManager::SetUnlockedSlotCount(2);
        WeaponManager::EquipWeapon(owned, 1, true);
        Wait(0.5);
        weapon = Hunter()._weaponSlotManager->Weapons().At(0);
    } else {
        WeaponManager::EquipMainWeapon(owned);
        weapon = Hunter().MainWeapon();
    }
    Toughen(Hunter());
    return *weapon;
}

BattleSkillBase& SkillTest::SkillOf(const Weapon& weapon, bool isBasicAttack) {
    const std::vector<BattleSkillBase*> skills = weapon.GetNode().GetAllInChildren<BattleSkillBase>();
    // If nothing matches, the index equals the size and at() throws instead of reading past the
    // end.
    return *skills.at(std::ranges::find(skills, isBasicAttack, &BattleSkillBase::IsBasicAttack) - skills.begin());
}

void SkillTest::Toughen(CharacterBase& unit) {
    UnitStat& stat = unit.OriginStat();
    stat.SetDPS(Attack);
    stat.SetMaxHp(1'000'000'000);
    // A multiplier of 1 makes a critical hit worth the same as a plain one, and a dodge rate of 0
    // lets no hit vanish, so totals do not depend on luck.
    stat.SetCritDamage(1.0f);
    stat.SetDodgeRate(0.0f);
    stat.SetSkillDamageMult(1.0f);
    unit.ResetFullHp();
}

Enemy& SkillTest::Dummy(float gap, std::string_view key) {
    Enemy& enemy = *BattleManager::CreateEnemy(key);
    // The direction has length 1, and both radii are added to the gap: a gap of 1.0 with radii of
    // 0.5 and 0.3 puts the centres 1.8 apart.
    enemy.ForceMove(Hunter().Position() +
                    Math::Normalize(Vec3(0.6f, 0.0f, 0.8f)) * (gap + enemy.ColRadius() + Hunter().ColRadius()));
    enemy.SetBirthPos(enemy.Position());
    enemy.SetParentSpawnGroupPos(enemy.Position());
    enemy.SetNotAttack(true);
    enemy.OriginStat().SetMoveSpeed(0.0f);
    enemy.UpdateAgentSpeedFromOriginStat_MoveSpeed();
    Toughen(enemy);
    return enemy;
}

void SkillTest::Dismiss(Enemy& enemy) {
    enemy.ForceMove({-25.0f, 0.0f, -25.0f});  // Its loot would get in the way.
    enemy.Die();
    Wait(3.5);
    Hunter().ForceMove(StartPoint);
}

// Looks only at direct children of the two layers and skips inactive nodes, which may be spent
// bullets waiting for reuse.
std::vector<Node*> SkillTest::Live(std::string_view key) {
    std::vector<Node*> found;
    for (const Node* layer : {BattleManager::TF_Layer_Bullet.Get(), BattleManager::TF_Layer_Effect.Get()}) {
        std::ranges::copy_if(layer->Children(), std::back_inserter(found),
                             [=](const Node* node) { return node->IsActiveSelf() && node->Name() == key; });
    }
    return found;
}

std::map<std::string, int> SkillTest::CountShots(double seconds) {
    std::set<std::pair<const Bullet*, std::uint32_t>> firings;
    std::map<std::string, int> counts;
    static_cast<void>(RunUntil(
        [&] {
            for (const Bullet* bullet : BattleManager::TF_Layer_Bullet->GetAllInChildren<Bullet>()) {
                // A reused bullet keeps its address but gets a new serial, so the pair counts each
                // firing once, however many steps it stays in the air. Bullets already flying at
                // the start are counted as well.
                if (firings.emplace(bullet, bullet->UseSerial()).second) {
                    ++counts[bullet->GetNode().Name()];
                }
            }
            return false;
        },
        seconds));
    return counts;
}

std::int64_t Wounds::Total() const {
    // The sum starts from a 64-bit zero, which is also the result when no damage was noted.
    return std::reduce(amounts.begin(), amounts.end());
}

}  // namespace Zentoria
