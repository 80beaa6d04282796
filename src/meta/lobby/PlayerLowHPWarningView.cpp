/*
 * Turns a warning animation on and off as the player's health changes. Alpha records whether it is
 * showing, so further hits at low health do not restart the animation.
 */
#include "meta/lobby/PlayerLowHPWarningView.h"

#include "engine/animation/Animator.h"
#include "world/characters/player/Player.h"

namespace Zentoria::UI {

namespace {

constexpr AnimationId ANIM_HASH_WARNING = "WarningColor";

}  // namespace

void PlayerLowHPWarningView::Init() {
    Hide();
    Player::Instance()->OnChangedHp += {this, &PlayerLowHPWarningView::OnChangedHp};
}

void PlayerLowHPWarningView::Release() {
    Player::Instance()->OnChangedHp -= {this, &PlayerLowHPWarningView::OnChangedHp};
}

void PlayerLowHPWarningView::Show(Callback<> /*onClose*/, ViewArgs /*datas*/) {
    _canvasGroup->SetAlpha(1.0f);
    _anim->Play(ANIM_HASH_WARNING);
}

void PlayerLowHPWarningView::OnChangedHp(std::int64_t hp, std::int64_t maxHp) {
    // Of 100 health, 40 counts as low and 41 does not. Zero does not either, so the warning ends
    // at death. The casts avoid integer division, which would round 40 / 100 to 0.
    const bool low = hp != 0 && static_cast<float>(hp) / static_cast<float>(maxHp) <= C_LOWHP_RATE;
    if (low && _canvasGroup->Alpha() == 0.0f) {
        Show({}, {});
    } else if (!low && _canvasGroup->Alpha() == 1.0f) {
        Hide();
    }
}

}  // namespace Zentoria::UI
