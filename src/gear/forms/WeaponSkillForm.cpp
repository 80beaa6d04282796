/*
 * Looks up a skill's row, shows its icon if the skill is real, and passes the same row to the
 * toast when tapped.
 */
#include "gear/forms/WeaponSkillForm.h"

#include "data/statics/SkillData.h"
#include "gear/forms/WeaponLabels.h"
#include "meta/lobby/SkillInfoToastView.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::UI {

void WeaponSkillForm::SetForm(int skillId) {
    _data = SkillData::Get(skillId);
    SetVisible(WeaponLabels::IsRealSkill(_data));
    // Visible implies a row that is not null, since IsRealSkill rejects null; the icon lookup
    // relies on that.
    if (Visible()) {
        SetIcon(CacheResourceManager::Instance().GetSkillIcon(_data->IconSprite));
    }
}

void WeaponSkillForm::OnButtonEvent(Button& /*button*/) {
    ViewManager::ShowView<SkillInfoToastView>({}, GetNode().Position(), _data);
}

}  // namespace Zentoria::UI
