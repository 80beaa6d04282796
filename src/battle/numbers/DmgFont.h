#pragma once

#include <cstdint>

#include "Zentoria.h"
#include "foundation/objects/IPoolObject.h"
#include "runtime/LateOrder.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Text;
}  // namespace Engine
namespace Zentoria::ArcadeWorld::ForCharacter {
class CharacterBase;
}

namespace Zentoria::ArcadeWorld::Battle {

enum class E_DmgFontType {
    Unknown = -1,
    DF_Player = 0,  ///< The hunter was hit.
    DF_Ally = 1,    ///< A flying weapon hit.
    DF_Critical = 2,
    DF_Heal = 3,
    DF_Normal = 4,
};
BOOST_DESCRIBE_ENUM(E_DmgFontType, Unknown, DF_Player, DF_Ally, DF_Critical, DF_Heal, DF_Normal)

/// One floating number. It waits in its pool active but transparent, and shows for half a second of the engine's clock.
class DmgFont : public BehaviourBase, public IPoolObject {
public:
    static constexpr int LateUpdateOrder = LateOrder::FacingTheCamera;
    static const int ANIM_HASH_LEFT;
    static const int ANIM_HASH_RIGHT;

    // Set by the template.
    E_DmgFontType _dmgFontType = E_DmgFontType::Unknown;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _TXT_Dmg;
    Ref<Animator> _anim;
    float _hideTime = 0.5f;
    bool _isFollowTarget = false;

    void Show(CharacterBase& hitUnit, std::int64_t dmgAmount, bool isCrit);
    void PlayAnim(int hash);

    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool isVisible);

    void OnGenerate() override { SetIsVisible(false); }
    void OnGet() override;
    void OnReturn() override { SetIsVisible(false); }

private:
    void LateUpdate() override;

    void ShowTask(const CharacterBase& hitUnit, bool isCrit);
    void UpdatePosition();

    Ref<CharacterBase> _targetUnit;
    Vec3 _createdPos;
    float _pastTime = 0.0f;
    bool _isVisible = false;
    float _offsetX = 0.0f;  ///< Canvas units.
    float _offsetY = 30.0f;
};

}  // namespace Zentoria::ArcadeWorld::Battle
