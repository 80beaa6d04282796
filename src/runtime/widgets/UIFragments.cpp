/*
 * Fills the pieces of an item card: rarity frame, icon, count, gauge and level. Apart from the
 * silhouette switch, each setter turns its own node on before it writes. Frame colours and
 * ornaments come from the shared configuration, currency icons from the resource cache and weapon
 * icons from a path built out of the weapon's data.
 */
#include "runtime/widgets/UIFragments.h"

#include "data/statics/WeaponData.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::UI {

void UIFrag_RarityFrame::SetFrame(E_Rarity rarity) {
    SetVisible(true);
    const SO_ConfigData& config = SO_ConfigData::Instance();
    IMG_Frame->SetColor(config.GetColorByRarity(rarity));

    const auto showOrnament = [&](Image& ornament, E_Rarity itsRarity) {
        ornament.GetNode().SetActive(rarity == itsRarity);
        // For Epic, the Legendary and Ancient ornaments are switched off, so a reused card keeps
        // neither. An empty table entry leaves the ornament's sprite as it was.
        if (rarity == itsRarity && config.UIFrame_Rarity.at(Enum::ToInt(rarity))) {
            ornament.SetSprite(config.UIFrame_Rarity[Enum::ToInt(rarity)]);
        }
    };
    showOrnament(*IMG_GradeLegendaryFrame, E_Rarity::Legendary);
    showOrnament(*IMG_GradeAncientFrame, E_Rarity::Ancient);
    showOrnament(*IMG_GradeEpicFrame, E_Rarity::Epic);
}

// The type decides what id means: a stackable kind or the key of a weapon row.
void UIFrag_ItemIcon::SetIcon(E_ItemType type, int id) {
    SetVisible(true);
    if (type == E_ItemType::StackableItem) {
        SetIcon(CacheResourceManager::Instance().GetCurrencyIcon(static_cast<E_StackableItemType>(id)));
    } else if (type != E_ItemType::Weapon) {
        Log::Error("[UIFrag_ItemIcon.SetIcon] 지원하지 않는 ItemType 입니다. type={0}", type);
    } else if (const auto* weapon = DataBase::Require<WeaponData>(id)) {
        const std::string path = "Weapon/Icons_Face/" + weapon->IconSprite;
        if (SpritePtr sprite = Sprite::Load(path)) {
            SetIcon(std::move(sprite));
        } else {
            Log::Error("이미지가 없습니다!! : {}", path);
        }
    }
}

void UIFrag_ItemIcon::SetIcon(SpritePtr sprite) {
    SetVisible(true);
    IMG_Icon->SetSprite(std::move(sprite));
}

void UIFrag_ItemIcon::SetIsSilhouette(bool isSilhouette) {
    _isSilhouette = isSilhouette;
    IMG_Icon->SetColor(Color::White().Shaded(isSilhouette ? 0.5f : 1.0f));
}

void UIFrag_Count::SetCount(int count) {
    SetVisible(true);
    TMP_Count->SetText(fmt::format("X{0}", count));
}

void UIFrag_CountGauge::SetProgress(int curAmount, int maxAmount) {
    SetVisible(true);
    // 5 of 10 gives 0.5, where integer division would give 0. 15 of 10 stops at 1.0 while the text
    // still reads 15/10.
    _progressView->SetProgress(std::min(static_cast<float>(curAmount) / static_cast<float>(maxAmount), 1.0f));
    _progressView->SetText(fmt::format("{0}/{1}", curAmount, maxAmount));
    GO_Upgradable->SetActive(curAmount >= maxAmount);
}

void UIFrag_Level::SetLevel(int level) {
    SetVisible(true);
    TMP_Level->SetText(fmt::format("Lv{0}", level));
}

}  // namespace Zentoria::UI
