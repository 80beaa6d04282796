#pragma once

#include <string>

#include "data/E_Rarity.h"
#include "engine/render/Sprite.h"
#include "runtime/views/IViewBase.h"

namespace Quillfen::Statics {
struct SkillData;
struct WeaponData;
}  // namespace Quillfen::Statics

namespace Zentoria::UI {

/// What the card of a new kind of weapon shows. Its readers need `HasWeapon`.
class WeaponAcquireViewController {
public:
    /// Bad data is an error line and changes nothing.
    void SetData(ViewArgs datas);
    bool HasWeapon() const { return _weaponData != nullptr; }

    static void StartTimeStop();
    static void EndTimeStop();

    SpritePtr GetIconSprite() const;
    E_Rarity GetRarity() const;
    std::string_view GetWeaponName() const;

    bool HaveSkill() const;
    /// Null without a skill.
    SpritePtr GetSkillIcon() const;
    std::string_view GetSkillName() const;
    std::string GetSkillDesc() const;

    Vec3 GetIconMoveEndPos() const { return _moveEndPos; }
    Vec2 GetEndIconSize() const { return _endIconSize; }

private:
    const WeaponData* _weaponData = nullptr;
    const SkillData* _skillData = nullptr;
    Vec3 _moveEndPos;
    Vec2 _endIconSize;
};

}  // namespace Zentoria::UI
