/*
 * Fades the range circle by moving the alpha of its sprite a little each frame. Both directions
 * share one routine handle, and a new request stops the running fade before it starts its own, so
 * the two do not pull against each other.
 */
#include "world/characters/body/AtkRangeViewer.h"

#include "engine/render/SpriteRenderer.h"
#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void AtkRangeViewer::ShowRange() {
    _curAlphaCo.Stop();
    // On an inactive node the request is dropped, not kept for later.
    if (GetNode().IsActiveInHierarchy()) {
        _curAlphaCo = StartRoutine(Co_FadeIn());
    }
}

void AtkRangeViewer::HideRange() {
    _curAlphaCo.Stop();
    if (GetNode().IsActiveInHierarchy()) {
        _curAlphaCo = StartRoutine(Co_FadeOut());
    }
}

void AtkRangeViewer::HideRange_Immediately() {
    _curAlphaCo.Stop();
    SetAlpha(1.0f);
}

Routine AtkRangeViewer::Co_FadeIn() {
    _go_Range->SetActive(true);
    while (Alpha() < RANGESPRITE_MAX_ALPHA) {
        SetAlpha(Math::Clamp(Alpha() + TimeManager::deltaTime(), 0.0f, RANGESPRITE_MAX_ALPHA));
        co_await NextFrame();
    }
}

Routine AtkRangeViewer::Co_FadeOut() {
    while (Alpha() > 0.0f) {
        SetAlpha(Math::Clamp(Alpha() - TimeManager::deltaTime(), 0.0f, RANGESPRITE_MAX_ALPHA));
        co_await NextFrame();
    }
    // The node goes off only after the last step, so `Visible` still answers true during a
    // fade-out.
    _go_Range->SetActive(false);
}

float AtkRangeViewer::Alpha() const {
    return _rangeSprite->GetColor().a;
}

void AtkRangeViewer::SetAlpha(float alpha) {
    _rangeSprite->SetColor(_rangeSprite->GetColor().WithAlpha(alpha));
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
