/*
 * Keeps a fixed set of icons and binds them by index to the player's passive skills, whenever the
 * registry reports a change. The icons are made once and then only shown, hidden or moved between
 * containers.
 */
#include "battle/skills/hud/SkillCoolTimeViewList.h"

#include "battle/skills/BattleSkillManager.h"
#include "engine/ui/Button.h"

namespace Zentoria::ArcadeWorld::Battle {

void SkillCoolTimeViewList::Init() {
    PreloadSkillCoolTimeViews();
    BattleSkillManager::OnChange_PlayerPassiveSkill += {this, &SkillCoolTimeViewList::RebindSkillViews};
    // The event reports only later changes, so the present list is applied by hand. The icons must
    // exist by then.
    RebindSkillViews(BattleSkillManager::PlayerPassiveSkillBaseList());
}

void SkillCoolTimeViewList::Release() {
    BattleSkillManager::OnChange_PlayerPassiveSkill -= {this, &SkillCoolTimeViewList::RebindSkillViews};
}

void SkillCoolTimeViewList::OnButtonEvent(Button& button) {
    if (&button == BTN_TogglePosition) {
        ToggleSkillUIPosition();
    }
}

void SkillCoolTimeViewList::PreloadSkillCoolTimeViews() {
    const TemplatePtr icon = Template::Load(SkillCoolTimeView::TemplatePath);
    // Counting from the present size means that a second `Init` adds no further icons.
    while (std::ssize(_skillCoolTimeViewList) < IconCount) {
        _skillCoolTimeViewList.emplace_back(icon->Instantiate<SkillCoolTimeView>(_skillCoolTimeViewContainer));
    }
    RebindSkillViews({});
}

void SkillCoolTimeViewList::RebindSkillViews(std::span<const Ref<BattleSkillBase>> skills) {
    for (std::size_t index = 0; index < _skillCoolTimeViewList.size(); ++index) {
        // A null entry hides its own icon and does not shift the others. Skills beyond the last
        // icon are not shown.
        if (index < skills.size() && skills[index]) {
            _skillCoolTimeViewList[index]->Show(skills[index]);
        } else {
            _skillCoolTimeViewList[index]->Hide();
        }
    }
}

void SkillCoolTimeViewList::ToggleSkillUIPosition() {
    // `Unknown` counts as `Right`, so the first press leads to `Top`. From `Invisible`, (5 + 1) %
    // 6 leads back to `Right`.
    const int current = Enum::ToInt(std::max(_skillUIPositionType, E_SkillUIPositionType::Right));
    const int next = (current + 1) % PositionCount;
    _skillUIPositionType = static_cast<E_SkillUIPositionType>(next);
    // `at` throws if the template lists fewer containers than there are positions.
    _skillCoolTimeViewContainer = _skillContainerList.at(next);
    for (const Ref<SkillCoolTimeView>& icon : _skillCoolTimeViewList) {
        icon->GetNode().SetParent(_skillCoolTimeViewContainer, Node::Pose::KeepLocal);
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
