#pragma once

#include "meta/tutorial/OnBoardingManager.h"

/// The tutorial steps that teach the weapon screens. Each ignores the taps that would lead away from it.
namespace Zentoria::ForWeapon::Lessons {

inline bool During(E_TutoProgress step) {
    return OnBoardingManager::CurrentStep() == step;
}

inline bool Equipping() {
    return During(E_TutoProgress::EquipWeapon) || During(E_TutoProgress::EquipSubWeapon);
}
inline bool BuyingSlot() {
    return During(E_TutoProgress::UnlockWeaponSlot);
}
inline bool Recycling() {
    return During(E_TutoProgress::RecycleWeapon);
}
inline bool Levelling() {
    return During(E_TutoProgress::LevelUpWeapon);
}

inline bool IsLevellingOpen() {
    return OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenWeaponLevelUp);
}
inline bool IsRecyclingOpen() {
    return OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenWeaponRecycle);
}

/// Shows the guide arrow there, pointing down from above, for as long as the current step lasts.
inline void PointAt(Vec3 position) {
    OnBoardingManager::Instance().SetUIArrow(OnBoardingManager::CurrentStep(), position);
}
inline void HideArrow() {
    OnBoardingManager::Instance().HideUIArrow();
}

}  // namespace Zentoria::ForWeapon::Lessons
