/*
 * Draws one cargo entry as an icon with a shortened amount. Hiding works through transparency and
 * layout width, so the same row can be filled again later.
 */
#include "meta/lobby/CargoItemForm.h"

#include "economy/stackables/StackableItemHelper.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "runtime/NumberFormat.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr int BoingState = AnimationHash("Boing");

}  // namespace

void CargoItemForm::SetVisible(bool visible) {
    _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    _layoutElement->SetPreferredWidth(visible ? _preferWidth : 0.0f);
}

void CargoItemForm::SetForm(E_StackableItemType itemType, std::int64_t amount) {
    IMG_Icon->SetSprite(StackableItemHelper::GetItemIcon(itemType));
    TMP_Distance->SetText(Exrensions::To1000KFormat(amount));
    // Stores the new amount while comparing the old. It starts at 0, so a first amount of 5
    // bounces and a repeated 5 doesn't.
    if (std::exchange(_lastAmount, amount) != amount) {
        AMT_Boing->Play(BoingState);
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
