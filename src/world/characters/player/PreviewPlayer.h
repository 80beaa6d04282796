#pragma once

#include <memory>

#include "Zentoria.h"

namespace Engine {
class Animator;
class Texture;
}  // namespace Engine
namespace Zentoria::ForWeapon {
class WeaponStatus;
}
namespace Zentoria::ArcadeWorld::Battle {
class Weapon;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterSkin;

/// The hunter as the weapon and costume screens show him: a model far from the world, with a camera of its own. It
/// follows the costume and the main weapon by itself.
///
///     portrait.SetTexture(PreviewPlayer::Picture());  // A square `RawImage`, in the screen's template.
///     PreviewPlayer::Instance()->ShowPreview();       // For as long as the screen is open.
class PreviewPlayer final : public BehaviourBase {
public:
    static constexpr std::string_view PATH_INSTANCE = "ArcadeWorld/Character/Playable/PreviewPlayer";

    /// Made on first use; null, with an error line, when the template is missing.
    static PreviewPlayer* Instance() { return CreateStaticInstance(); }
    static PreviewPlayer* LoadAndInstantiate() { return CreateStaticInstance(); }
    /// What its camera draws into: square, and transparent around him.
    static std::shared_ptr<Texture> Picture();

    void Init();
    void Release();

    void ShowPreview();
    void HidePreview() { GetNode().SetActive(false); }

    void ChangeSkin(int costumeID);
    void EquipMainWeapon(const std::shared_ptr<WeaponStatus>& weaponStatus);
    void UnEquipMainWeapon(const std::shared_ptr<WeaponStatus>& weaponStatus);
    void UpdateBattleIdleAnim(const WeaponStatus* status);
    void DestoryMainWeapon();
    /// A hidden preview plays nothing.
    void PlayAnim(int stateHashName, int layer, float normalizedTime);

private:
    static PreviewPlayer* CreateStaticInstance();

    static inline Ref<PreviewPlayer> _instance;

    Ref<CharacterSkin> _skin;
    Ref<Animator> _animator;
    // Only models.
    Ref<Weapon> _mainWeapon;
    Ref<Weapon> _mainWeaponAltHand;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
