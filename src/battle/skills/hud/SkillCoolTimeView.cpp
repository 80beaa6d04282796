/*
 * Shows one skill's icon and rarity colours once, when it is bound, and then redraws only the veil
 * on each update. Whether a skill is bound decides if `Update` and `Data` have anything to read.
 */
#include "battle/skills/hud/SkillCoolTimeView.h"

#include "battle/skills/BattleSkillBase.h"
#include "data/statics/SkillData.h"
#include "engine/ui/Image.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::ArcadeWorld::Battle {

void SkillCoolTimeView::Show(BattleSkillBase* skill) {
    if (skill == nullptr) {
        Log::Error("[SkillCoolTimeView.Show] No skill was given.");
        return;
    }
    GetNode().SetActive(true);
    _hostSkillBase = skill;
    if (const SkillData* data = Data()) {
        SetForm(*data);
    }
    // Sets the veil at once, so that it does not keep the previous skill's fill until the next
    // update.
    Update();
}

void SkillCoolTimeView::Hide() {
    // Unbinding first leaves a hidden view without a skill to read.
    Release();
    GetNode().SetActive(false);
}

void SkillCoolTimeView::SetForm(const SkillData& data) {
    const std::string path = fmt::format("{}{}", IconFolder, data.IconSprite);
    IMG_Icon->SetSprite(Sprite::Load(path));
    IMG_Frame->SetColor(SO_ConfigData::Instance().GetColorByRarity(data.Rarity_Enum, true));
    IMG_Frame_Inner->SetColor(SO_ConfigData::Instance().GetColorByRarity(data.Rarity_Enum, false));
    if (!IMG_Icon->GetSprite()) {
        Log::Error("[SkillCoolTimeView.SetForm] 스킬의 faceSprite 가 없습니다 : id={0}, path={1}", data.id, path);
    }
}

const SkillData* SkillCoolTimeView::Data() const {
    return _hostSkillBase ? _hostSkillBase->Data() : nullptr;
}

void SkillCoolTimeView::Update() {
    if (_hostSkillBase) {
        // An elapsed rate of 0.25 leaves three quarters of the icon veiled.
        IMG_Fill->SetFillAmount(1.0f - _hostSkillBase->ElapsedRate());
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
