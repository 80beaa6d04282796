#pragma once

#include "runtime/widgets/UIFragments.h"

namespace Quillfen::Statics {
struct SkillData;
}

namespace Zentoria::UI {

/// The icon of a weapon's skill, which explains the skill when it is tapped.
class WeaponSkillForm : public UIFragment {
public:
    /// Hides it for a weapon without a skill.
    void SetForm(int skillId);
    void SetIcon(SpritePtr sprite) { IMG_Icon->SetSprite(std::move(sprite)); }
    void ClearForm() { HideFrame(); }

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_SkillInfo;  ///< Optional.
    Ref<Image> IMG_Outline;
    Ref<Image> IMG_Icon;

private:
    const SkillData* _data = nullptr;
};

}  // namespace Zentoria::UI
