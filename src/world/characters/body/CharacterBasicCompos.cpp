/*
 * Hands the host unit to the parts that need it and passes later settings on to them. `Init` comes
 * first, as it binds the shadow, the trigger and the skills to their unit.
 */
#include "world/characters/body/CharacterBasicCompos.h"

#include "battle/skills/MonoSkillContainer.h"
#include "world/characters/CharacterBase.h"
#include "world/characters/body/AtkRangeViewer.h"
#include "world/characters/body/CharacterShadowManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void CharacterBasicCompos::Init(CharacterBase& hostUnit) {
    _shadowManager->Init(hostUnit);
    _atkRangeViewer->Init();
    _atkRangeNotifier->GetNode().SetActive(true);
    _atkRangeNotifier->Init(hostUnit);
    _skillContainer->Init(&hostUnit);
}

void CharacterBasicCompos::SetAtkRange(float radius) {
    // One radius feeds both, so the circle that the player sees and the area that reports contacts
    // change together.
    _atkRangeViewer->SetRange(radius);
    _atkRangeNotifier->SetRange(radius);
}

void CharacterBasicCompos::SetAtkRangeEnable(bool active) {
    _atkRangeViewer->SetVisible(active);
}

void CharacterBasicCompos::SetShadowSize(E_UnitSize eUnitSize) {
    // A known size returns from its case, so the error line is reached only by `Unknown` or a
    // value outside the enum. The shadow then keeps its present size.
    switch (eUnitSize) {
        case E_UnitSize::Small: return _shadowManager->SetSize_Shadow(C_SHADOW_SIZE_SMALL);
        case E_UnitSize::Medium: return _shadowManager->SetSize_Shadow(C_SHADOW_SIZE_MEDIUM);
        case E_UnitSize::Large: return _shadowManager->SetSize_Shadow(C_SHADOW_SIZE_LARGE);
        case E_UnitSize::Unknown: break;
    }
    Log::Error("[Enemy.Init] Enemy 데이터에 UnitSize 를 파싱할 수 없습니다. : UnitSize={}", eUnitSize);
}

void CharacterBasicCompos::SetShadowActive(bool active) {
    _shadowManager->SetVisible_Shadow(active);
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
