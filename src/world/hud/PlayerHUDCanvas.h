#pragma once

#include "engine/animation/Animator.h"
#include "world/hud/CharacterHUDBase.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

/// The hunter's HUD, whose label celebrates a new level.
class PlayerHUDCanvas final : public CharacterHUDBase {
public:
    static constexpr int ANIM_HASH_LEVELUP = AnimationHash("PlayerLevelUp");

    void ShowLevelUpFX() override { _AMT_LV_TXT->Play(ANIM_HASH_LEVELUP); }
    bool FinishLevelUp() const override { return _AMT_LV_TXT->NormalizedTime() >= 1.0f; }

    // Set by the template.
    Ref<Animator> _AMT_LV_TXT;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
