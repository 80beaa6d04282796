#pragma once

#include <span>
#include <vector>

#include "battle/skills/hud/SkillCoolTimeView.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ArcadeWorld::Battle {

/// The main screen's row of passive skills. It follows the skill registry, and its button moves it around the screen.
class SkillCoolTimeViewList : public UIBase, public IViewBase {
public:
    enum class E_SkillUIPositionType { Unknown = -1, Right, Top, Middle, Bottom, Bottom_Right, Invisible };
    static constexpr int PositionCount = 6;
    /// One for each weapon slot.
    static constexpr int IconCount = 6;

    void Init() override;
    void Release() override;
    void OnButtonEvent(Button& button) override;

    void PreloadSkillCoolTimeViews();
    void RebindSkillViews(std::span<const Ref<BattleSkillBase>> skills);
    void ToggleSkillUIPosition();

    // Set by the template.
    Ref<Button> BTN_TogglePosition;
    std::vector<Ref<Node>> _skillContainerList;  ///< By `E_SkillUIPositionType`.
    Ref<Node> _skillCoolTimeViewContainer;       ///< The one that holds the icons now.

private:
    std::vector<Ref<SkillCoolTimeView>> _skillCoolTimeViewList;
    E_SkillUIPositionType _skillUIPositionType = E_SkillUIPositionType::Unknown;
};

}  // namespace Zentoria::ArcadeWorld::Battle
