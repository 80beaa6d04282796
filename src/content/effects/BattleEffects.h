#pragma once

namespace Zentoria::Content {

/// A template for every row of the bullet and effect tables, and the aiming markers.
void RegisterBattleEffects();

// Its parts, by topic.
void RegisterHunterEffects();
void RegisterBasicAttackEffects();
void RegisterMeleeSkillEffects();
void RegisterRangedSkillEffects();
void RegisterEnemySkillEffects();
void RegisterAimingMarkers();

}  // namespace Zentoria::Content
