/*
 * Registers itself with IngameRVManager, whose ShowView and HideView then make it play the
 * matching animation.
 */
#include "meta/lobby/offer/IngameRVView.h"

#include "engine/animation/Animator.h"
#include "meta/lobby/offer/IngameRVManager.h"

namespace Zentoria::ForIngameRV {

void IngameRVView::Init() {
    IngameRVManager::SetView(this);
}

void IngameRVView::Show() {
    ANI_Animation->Play(ANI_SHOW);
}

void IngameRVView::Hide() {
    ANI_Animation->Play(ANI_HIDE);
}

}  // namespace Zentoria::ForIngameRV
