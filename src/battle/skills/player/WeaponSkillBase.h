#pragma once

#include "battle/skills/BattleSkillBase.h"
#include "data/E_SkillKeyType.h"

namespace Zentoria::ArcadeWorld::Battle {

class Weapon;

/// A skill on the node of a `Weapon`, through which its bullets and effects go. Its actor is the hunter while he holds
/// that weapon, and the weapon itself when it flies.
class WeaponSkillBase : public BattleSkillBase {
public:
    explicit WeaponSkillBase(E_SkillKeyType key) : _key(key) {}

    int STATIC_SKILL_ID() const final { return Enum::ToInt(_key); }
    void Init(ISkillActor* skillActor, Callback<BattleSkillBase&> onCoolTimeReady) override;

    // Both give null once the weapon is gone or its hunter is dead.
    Bullet* CreateBullet(std::string_view key, Vec3 startPosOverride = {}, Vec3 lookVectorOverride = {}) override;
    Effect* CreateEffect(std::string_view key, Vec3 startPosOverride = {}, Vec3 lookVectorOverride = {}) override;

protected:
    E_SkillKeyType Key() const { return _key; }

    Ref<Weapon> _hostWeapon;

private:
    E_SkillKeyType _key;
};

}  // namespace Zentoria::ArcadeWorld::Battle
