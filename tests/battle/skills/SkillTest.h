#pragma once

#include <map>

#include "battle/skills/BattleSkillManager.h"
#include "battle/weapons/Weapon.h"
#include "play/YardTest.h"
#include "world/characters/enemies/Enemy.h"

namespace Zentoria {

/// The yard, with a hunter who hits hard enough to measure and cannot be beaten.
class SkillTest : public YardTest {
protected:
    static constexpr std::int64_t Attack = 1000;

    void SetUp() override { Begin(); }

    /// Gives him the first weapon that has that skill, in his hand or flying, with nothing left to luck.
    Weapon& Wield(E_SkillKeyType skill, bool isFlying = false);
    /// Its basic attack or its passive skill.
    static BattleSkillBase& SkillOf(const Weapon& weapon, bool isBasicAttack);
    static void Toughen(CharacterBase& unit);

    /// A rooted enemy that does not attack, with that gap between its body and the hunter's.
    static Enemy& Dummy(float gap, std::string_view key = "CH1_Slime_2");
    /// Ends whatever is under way, so that the next case starts afresh.
    void Dismiss(Enemy& enemy);

    /// The live bullets or effects of that key.
    static std::vector<Node*> Live(std::string_view key);
    /// How many bullets of each key are fired in that time.
    std::map<std::string, int> CountShots(double seconds);
};

/// Notes the damage that a unit takes for as long as it exists.
class Wounds : public Object {
public:
    explicit Wounds(CharacterBase& unit) { unit.OnDamagedEvent += {this, &Wounds::Note}; }

    std::int64_t Total() const;
    std::vector<std::int64_t> amounts;

private:
    void Note(std::int64_t amount) { amounts.push_back(amount); }
};

}  // namespace Zentoria
