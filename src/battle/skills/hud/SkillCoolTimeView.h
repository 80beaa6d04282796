#pragma once

#include "Zentoria.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class Image;
}

namespace Quillfen::Statics {
struct SkillData;
}

namespace Zentoria::ArcadeWorld::Battle {

class BattleSkillBase;

/// The icon of one passive skill, framed by its rarity, under a veil that drains as the skill recovers.
class SkillCoolTimeView : public UIBase {
public:
    static constexpr std::string_view TemplatePath = "Skill/Views/SkillCoolTimeView";
    static constexpr std::string_view IconFolder = "Skill/Textures/";

    void Init() {}
    void Release() { _hostSkillBase = nullptr; }
    void Show(BattleSkillBase* skill);
    void Hide();
    void SetForm(const SkillData& data);

    /// The row of the skill that it shows, or null.
    const SkillData* Data() const;

    // Set by the template.
    Ref<Image> IMG_Frame;
    Ref<Image> IMG_Frame_Inner;
    Ref<Image> IMG_Icon;
    Ref<Image> IMG_Fill;

private:
    void Update() override;

    Ref<BattleSkillBase> _hostSkillBase;
};

}  // namespace Zentoria::ArcadeWorld::Battle
