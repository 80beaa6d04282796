#pragma once

#include <span>
#include <vector>

#include "data/E_SkillKeyType.h"
#include "runtime/GameTimer.h"

namespace Quillfen::Statics {
struct SkillData;
}

namespace Zentoria::ArcadeWorld::ForCharacter {
class IBattleTarget;
class ISkillActor;
}  // namespace Zentoria::ArcadeWorld::ForCharacter

namespace Zentoria::ArcadeWorld::Battle {

/// One enemy's cool times, and its pick among its skills. The enemy forwards the timing events of its attack with
/// `BattleSkillManager::OnTimingEvent_Enemy(CurSkillData()->SkillKeyType_Enum, CurSkillActor(), index)`.
class EnemySkillContainer {
public:
    /// Every key is ready at once. One that is listed twice counts once.
    void Init(ISkillActor* skillActor, std::span<const E_SkillKeyType> keys);
    void Release();
    /// Once a frame while the enemy is drawn and alive.
    void Update();

    /// Whether some skill is ready and reaches the target, which may be null.
    bool IsSkillAvailable(const IBattleTarget* battleTarget) const;
    /// Measured between the surfaces of the two bodies.
    bool IsInSkillRange(E_SkillKeyType skillType, const IBattleTarget* target) const;
    /// By weight and whatever the range. `SK_None` when there is nothing to pick.
    E_SkillKeyType GetRandomSkillKey(bool isCheckRemainCooltime) const;
    /// Picks a ready skill and starts its clip.
    bool TryExecuteSkill(IBattleTarget* battleTarget);

    // Both only ever lengthen a wait.
    void StartGolbalGoolTime(float time);
    void StartCoolTime(E_SkillKeyType skillType, float time);
    bool IsCoolTimeReady(E_SkillKeyType skillType) const;

    /// The row of the skill entered last; null before the first.
    const SkillData* CurSkillData() const { return _curSkillData; }
    ISkillActor* CurSkillActor() const { return _skillActor; }

private:
    struct Slot {
        E_SkillKeyType key{};
        const SkillData* data = nullptr;  ///< Null for a key without a row, which is never in range and never picked.
        GameTimer coolTime;
    };

    bool Reaches(const SkillData* skill, const IBattleTarget& target) const;

    Ref<ISkillActor> _skillActor;
    std::vector<Slot> _slots;  ///< In the template's order.
    const SkillData* _curSkillData = nullptr;
    Ref<IBattleTarget> _lastBattleTarget;
};

}  // namespace Zentoria::ArcadeWorld::Battle
