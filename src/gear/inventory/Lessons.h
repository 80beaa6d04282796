#pragma once

#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnBoardingUIArrow.h"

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

/// The sides that the guide arrow may point from, as turns in degrees of its picture.
inline constexpr Vec3 FromAbove{};
inline constexpr Vec3 FromRight{0.0f, 0.0f, -90.0f};
inline constexpr Vec3 FromBelow{0.0f, 0.0f, 180.0f};

/// Shows the guide arrow there for as long as the current step lasts. The slots sit in a column, with their level and
/// tags at top and bottom, and the cards in rows with their badges on top: the arrow comes from where those are not.
inline void PointAt(Vec3 position, Vec3 side = FromAbove) {
    OnBoardingManager& onBoarding = OnBoardingManager::Instance();
    onBoarding.SetUIArrow(OnBoardingManager::CurrentStep(), position);
    if (OnBoardingUIArrow* arrow = onBoarding.ArrowUI()) {
        arrow->SetRotation(side);
    }
}
inline void HideArrow() {
    OnBoardingManager::Instance().HideUIArrow();
}

}  // namespace Zentoria::ForWeapon::Lessons
