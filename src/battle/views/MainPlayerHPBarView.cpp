/*
 * Shows the hunter's hit points as a bar whose fill follows the current value and whose width
 * follows the maximum. Init sets the maximum at which the bar is shortest and starts it full;
 * UpdateHpGuage then redraws fill, width and text.
 */
#include "battle/views/MainPlayerHPBarView.h"

#include "engine/ui/RectTransform.h"
#include "foundation/objects/ObjectUtil.h"
#include "runtime/NumberFormat.h"

namespace Zentoria::ArcadeWorld::Battle {

MainPlayerHPBarView* MainPlayerHPBarView::LoadAndInstantiate(Node& tf_Parent) {
    auto* view = ObjectUtil::LoadAndInstantiate<MainPlayerHPBarView>(PATH_INSTANCE, &tf_Parent);
    if (view != nullptr) {
        view->StretchOverParent();
    }
    return view;
}

void MainPlayerHPBarView::Init(const MainPlayerHPBarViewContext& hpBarViewContext) {
    // Set first, because the width worked out in the next call depends on it.
    HP_AT_MINSIZE = hpBarViewContext.LV1MaxHP;
    UpdateHpGuage(hpBarViewContext.CurMaxHP, hpBarViewContext.CurMaxHP);
}

void MainPlayerHPBarView::UpdateHpGuage(std::int64_t curHp, std::int64_t MaxHp) {
    _rect->SetSizeDelta({WidthFor(MaxHp), C_HPBAR_SIZE_Y});
    _progressBar->SetProgress(static_cast<float>(curHp) / static_cast<float>(MaxHp));
    _progressBar->SetText(Exrensions::To1000KFormat(curHp) + "/" + Exrensions::To1000KFormat(MaxHp));
}

float MainPlayerHPBarView::WidthFor(std::int64_t maxHp) const {
    // The second test also keeps the divisor below above zero.
    if (maxHp >= C_HP_AT_MAXSIZE || HP_AT_MINSIZE >= C_HP_AT_MAXSIZE) {
        return C_HPBAR_SIZE_X_MAX;
    }
    // With HP_AT_MINSIZE at 110, a maximum of 205 gives 95 / 190 = 0.5 and so a width of 0.5 * 150
    // + 110 = 185.
    const float growth =
        static_cast<float>(maxHp - HP_AT_MINSIZE) / static_cast<float>(C_HP_AT_MAXSIZE - HP_AT_MINSIZE);
    return std::trunc(growth * (C_HPBAR_SIZE_X_MAX - C_HPBAR_SIZE_X_MIN) + C_HPBAR_SIZE_X_MIN);
}

// Runs every frame, but changes the rect only when an offset has left zero.
void MainPlayerHPBarView::StretchOverParent() {
    RectTransform& rect = *GetNode().GetRect();
    if (rect.OffsetMin() != Vec2() || rect.OffsetMax() != Vec2()) {
        rect.Stretch();
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
