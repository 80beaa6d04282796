/*
 * Lights or dims the entry of each boss by whether its main quest is cleared. Both strips run the
 * same loop when they are enabled, and each entry switches its own images and name colour.
 */
#include "battle/views/BossProgressViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/quests/QuestManager.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr Color DimmedName = Color::Hex(0x8883B1);

void ShowBeatenBosses(std::span<const Ref<LegendaryMonsterElement>> elements) {
    // Until the quests are up, the entries keep the look they have.
    if (!QuestManager::IsInit()) {
        return;
    }
    for (int boss = 0; boss < std::ssize(elements); ++boss) {
        // The position in the list is also the index of the quest, counted from 0, so reordering
        // the entries would light the wrong boss.
        if (QuestManager::IsMainQuestCleared(boss)) {
            elements[boss]->Enable();
        } else {
            elements[boss]->Disable();
        }
    }
}

}  // namespace

void LegendaryMonsterElement::SetLit(bool isLit) {
    IMG_Face_Off->GetNode().SetActive(!isLit);
    IMG_Face_On->GetNode().SetActive(isLit);
    IMG_Check->GetNode().SetActive(isLit);
    TMP_Name->SetColor(isLit ? Color::White() : DimmedName);
}

void LegendaryMonsterView::RefreshUI() {
    ShowBeatenBosses(_stoneItemList);
}

void MagicStoneView::RefreshUI() {
    ShowBeatenBosses(_legendaryMonsterItemList);
}

void StoneImgItem::Enable() {
    IMG_Stone->SetSprite(_stoneImg);
}

void StoneImgItem::Disable() {
    IMG_Stone->SetSprite(_disableImg);
}

}  // namespace Zentoria::ArcadeWorld::Battle
