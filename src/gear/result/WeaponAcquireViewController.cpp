/*
 * Checks and keeps what the card was given, and turns the static rows of weapon and skill into
 * texts and sprites. `SetData` has to succeed once before the weapon getters may be called, since
 * they read `_weaponData` without a null check; the skill getters cope with a missing skill.
 */
#include "gear/result/WeaponAcquireViewController.h"

#include "data/statics/SkillData.h"
#include "data/statics/WeaponData.h"
#include "gear/forms/WeaponLabels.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/TimeManager.h"

namespace Zentoria::UI {

void WeaponAcquireViewController::SetData(ViewArgs datas) {
    const int* weaponId = datas.Get<int>(0);
    const Vec3* endPos = datas.Get<Vec3>(1);
    const Vec2* endSize = datas.Get<Vec2>(2);
    // Nothing is assigned until all three arguments have been read, so a failed call keeps the
    // previous weapon. A count of 3 in the log means that one of them could not be read as its
    // type.
    if (datas.Count() != 3 || weaponId == nullptr || endPos == nullptr || endSize == nullptr) {
        Log::Error("WeaponAcquireView 데이터가 3개가 아닙니다({0})", datas.Count());
    } else if (const auto* weapon = DataBase::Require<WeaponData>(*weaponId)) {
        _weaponData = weapon;
        // Assigned even when null, so the skill of the previous weapon can't linger.
        _skillData = SkillData::Get(weapon->SkillID_PSV);
        _moveEndPos = *endPos;
        _endIconSize = *endSize;
    }
}

void WeaponAcquireViewController::StartTimeStop() {
    // The stop has no end of its own; it lasts until `EndTimeStop`.
    TimeManager::StartStopMotion(std::numeric_limits<float>::infinity());
}

void WeaponAcquireViewController::EndTimeStop() {
    TimeManager::EndStopMotion();
}

SpritePtr WeaponAcquireViewController::GetIconSprite() const {
    return CacheResourceManager::Instance().GetWeaponIcon(_weaponData->IconSprite);
}

E_Rarity WeaponAcquireViewController::GetRarity() const {
    return _weaponData->Rarity_Enum;
}

std::string_view WeaponAcquireViewController::GetWeaponName() const {
    return _weaponData->Name;
}

bool WeaponAcquireViewController::HaveSkill() const {
    return WeaponLabels::IsRealSkill(_skillData);
}

SpritePtr WeaponAcquireViewController::GetSkillIcon() const {
    return HaveSkill() ? CacheResourceManager::Instance().GetSkillIcon(_skillData->IconSprite) : nullptr;
}

std::string_view WeaponAcquireViewController::GetSkillName() const {
    // Tests the row rather than `HaveSkill`, so a row with a name gives that name even if it
    // doesn't count as a real skill.
    return _skillData != nullptr && !_skillData->Name.empty() ? std::string_view(_skillData->Name) : "None Skill";
}

std::string WeaponAcquireViewController::GetSkillDesc() const {
    return _skillData != nullptr && !_skillData->Desc.empty() ? WeaponLabels::DescriptionOf(*_skillData)
                                                              : "Don't Have Skill";
}

}  // namespace Zentoria::UI
