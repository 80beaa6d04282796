#pragma once

#include "Zentoria.h"
#include "world/characters/E_UnitSize.h"

namespace Zentoria::ArcadeWorld::Battle {
class MonoSkillContainer;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

class AtkRangeNotifier;
class AtkRangeViewer;
class CharacterBase;
class CharacterShadowManager;

/// What every unit has besides its skin: the shadow, the attack range and the skill container.
class CharacterBasicCompos : public BehaviourBase {
public:
    static constexpr float C_SHADOW_SIZE_SMALL = 0.2f;
    static constexpr float C_SHADOW_SIZE_MEDIUM = 0.3f;
    static constexpr float C_SHADOW_SIZE_LARGE = 0.56f;

    void Init(CharacterBase& hostUnit);

    MonoSkillContainer& SkillContainer() const { return *_skillContainer; }

    void SetActive(bool active) { GetNode().SetActive(active); }
    /// Of both the trigger and the circle.
    void SetAtkRange(float radius);
    /// Fades the circle in or out.
    void SetAtkRangeEnable(bool active);
    void SetShadowSize(E_UnitSize eUnitSize);
    void SetShadowActive(bool active);

    // Set by the template.
    Ref<CharacterShadowManager> _shadowManager;
    Ref<AtkRangeViewer> _atkRangeViewer;
    Ref<AtkRangeNotifier> _atkRangeNotifier;
    Ref<MonoSkillContainer> _skillContainer;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
