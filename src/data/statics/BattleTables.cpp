/*
 * Fills the enum members of bullets, effects, skills and enemies from the raw code columns of the
 * same row. Each ParseJson reads columns that must already be loaded, and hands the row itself to
 * the helper along with the value.
 */
#include "data/statics/BulletData.h"
#include "data/statics/EffectData.h"
#include "data/statics/EnemyData.h"
#include "data/statics/EnumHelper.h"
#include "data/statics/SkillData.h"

namespace Quillfen::Statics {

using namespace Zentoria::Common;

void BulletData::ParseJson() {
    EnumHelper::Check(*this, "FireType", FireType, FireType_Enum);
    EnumHelper::Check(*this, "E_TargetCamp", TargetCamp, TargetCamp_Enum);
    EnumHelper::Check(*this, "AimingTargetType", AimingTargetType, AimingTargetType_Enum);
    EnumHelper::Check(*this, "AnchorPoint", AnchorPoint, AnchorPoint_Enum);
}

void EffectData::ParseJson() {
    EnumHelper::Convert(*this, AnchorPoint, AnchorPoint_Enum);
    EnumHelper::Convert(*this, PoolType, PoolType_Enum);
}

void SkillData::ParseJson() {
    EnumHelper::Check(*this, "SkillKeyType", SkillKeyType, SkillKeyType_Enum);
    // This check and the next also pass the enum member's present value as a last argument, so an
    // initial value for it has to be in place before this call.
    EnumHelper::Check(*this, "Rarity_Enum", Rarity, Rarity_Enum, Rarity_Enum);
    EnumHelper::Check(*this, "Category_Enum", Category, Category_Enum, Category_Enum);
}

void EnemyData::ParseJson() {
    EnumHelper::Check(*this, "DropItemType", DropItemType, DropItemType_Enum);
    EnumHelper::Check(*this, "DropItemType2", DropItemType2, DropItemType2_Enum);
    EnumHelper::Check(*this, "BattleAttitude", BattleAttitude, BattleAttitude_Enum);
    EnumHelper::Check(*this, "UnitSize", UnitSize, UnitSize_Enum);
    EnumHelper::Check(*this, "EnemyType", EnemyType, EnemyType_Enum);
}

}  // namespace Quillfen::Statics
