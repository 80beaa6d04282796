#pragma once

#include <span>

#include "battle/skills/BattleSkillBase.h"
#include "battle/skills/PlayerSkillType.h"
#include "data/E_SkillKeyType.h"

namespace Zentoria::ArcadeWorld::Battle {

/// Knows which code serves which skill key. It also lists the passive skills of the hunter's weapons, and keeps the
/// global cool time that spaces them out.
class BattleSkillManager {
public:
    using SkillSpan = std::span<const Ref<BattleSkillBase>>;

    static bool Init();
    static void Release();
    static bool IsInit();

    /// Null for a key that no weapon can have: `if (type) { BattleSkillBase& skill = type->AddTo(GetNode()); }`.
    static const PlayerSkillType* GetSkillBaseType(int skillID);

    // Passive skills

    /// In the order of registration.
    static SkillSpan PlayerPassiveSkillBaseList();
    static void RegistPlayerPassiveSkill(BattleSkillBase* skill);
    static void UnRegistPlayerPassiveSkill(BattleSkillBase* skill);
    static void FinishAllSkillCoolTime();

    static inline Event<BattleSkillBase&> OnRegist_PlayerPassiveSkill;
    static inline Event<BattleSkillBase&> OnUnRegist_PlayerPassiveSkill;
    static inline Event<SkillSpan> OnChange_PlayerPassiveSkill;  ///< After either of the two above.

    // The global cool time

    /// Its length in seconds.
    static float GlobalCoolTime();
    static float GlobalCoolTime_RemainTime();
    static float GlobalCoolTime_ElapsedRate();
    static bool GlobalCoolTimeReady() { return GlobalCoolTime_RemainTime() <= 0.0f; }
    static void StartGlobalCoolTime();

    // Enemies. One skill object serves all that use its key.

    static void OnEnterEvent_Enemy(E_SkillKeyType keyType, ISkillActor* skillActor, IBattleTarget* battleTarget);
    static void OnTimingEvent_Enemy(E_SkillKeyType keyType, ISkillActor* skillActor, int param);
};

}  // namespace Zentoria::ArcadeWorld::Battle
