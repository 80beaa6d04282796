#pragma once

#include <memory>

#include "Zentoria.h"
#include "battle/E_AbilityType.h"

namespace Zentoria::SaveData {
class SaveData_Ability;
}

namespace Zentoria::ArcadeWorld::Battle {

/// Owns the levels of the hunter's permanent upgrades. Paying for one is the caller's business.
class AbilityManager {
public:
    /// With the new level.
    static inline Event<E_AbilityType, int> OnChangeAbilityLevel;

    static bool Init();
    static void Release();
    static bool IsInit() { return _isInit; }
    /// Every training raises a level by one from the starting level and is counted with the level it reached, so the
    /// levels prove their trainings. A save may lack some that a kill took from the counts and not from the levels.
    /// Run once the quests have loaded, so that an active quest that counts the trainings hears of them.
    static void RepairTrainingCounts();

    /// Null, with an error line, before `Init`.
    static const OrderedMap<E_AbilityType, int>* GetAllAbilityLevel();
    /// The first reading of a type stores its starting level. -1, with an error line, for `None` and before `Init`.
    static int GetAbilityLevel(E_AbilityType abilityType);
    /// Counts as an upgrade for the quests.
    static void IncreaseAbilityLevel(E_AbilityType abilityType);
    static void SetAbilityLevel(E_AbilityType abilityType, int newLevel);

    /// Whether there is a next level and the wallet can pay for it, whatever its lock condition says.
    static bool IsPurchasable(E_AbilityType abilityType);
    static bool CanAnyAbilityBeUpgraded();

    static void ReserveSave();
    static void ReserveLoosySave();

private:
    static inline bool _isInit = false;
    static inline std::shared_ptr<SaveData_Ability> _saveData;
};

}  // namespace Zentoria::ArcadeWorld::Battle
