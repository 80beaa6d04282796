/*
 * Fills a tooltip with one skill's icon, name and description and places it at the touched widget.
 * `Show` checks both arguments before changing anything, so a bad call leaves the view as it was.
 */
#include "meta/lobby/SkillInfoToastView.h"

#include "data/statics/SkillData.h"
#include "engine/core/Strings.h"
#include "engine/ui/Layout.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/Exrensions.h"

namespace Zentoria::UI {

void SkillInfoToastView::Show(Callback<> /*onClose*/, ViewArgs datas) {
    const auto* position = datas.Get<Vec3>(0);
    if (datas.Count() != 2 || position == nullptr) {
        return;
    }
    const auto* skill = datas.Get<const SkillData*>(1);
    if (skill == nullptr || *skill == nullptr) {
        Log::Error("[SkillInfoToastView.Show] 두번째 인자가 SkillData 가 아닙니다");
        return;
    }
    _skillData = *skill;
    GetNode().SetActive(true);
    IMG_Icon->SetSprite(CacheResourceManager::Instance().GetSkillIcon(_skillData->IconSprite));
    TMP_SkillName->SetText(_skillData->Name);
    // The multiplier is a fraction, so 1.5 is inserted as 150 percent.
    const std::string damage = Exrensions::SetFormat(_skillData->TotalDPSMult * 100.0f, TextFormatType::Percent_F1);
    TMP_SkillDesc->SetText(Strings::Replace(_skillData->Desc, "{damagepercent}", damage));

    // The frame's size depends on the new texts, so it must be settled before the clamp measures
    // it.
    Layout::RebuildNow(*RTF_Frame);
    RTF_Frame->GetNode().SetPosition(*position);
    Exrensions::LimitPosition_RectInCanvas(*RTF_Frame, *_rectMain, TOAST_MARGIN_PIXEL_X, TOAST_MARGIN_PIXEL_Y);
    // The clamp may have pushed the frame sideways, so the arrow is set back to the widget's own
    // x.
    Exrensions::SetX(IMG_BgArrow->GetNode(), position->x);
}

void SkillInfoToastView::Hide() {
    _skillData = nullptr;
    GetNode().SetActive(false);
}

}  // namespace Zentoria::UI
