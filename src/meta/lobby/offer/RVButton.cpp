/*
 * Polls the offer every frame and mirrors it in the animator, icon, amount and countdown. A press
 * goes to the callback given to Init, and without an offer object both are skipped.
 */
#include "meta/lobby/offer/RVButton.h"

#include "engine/animation/Animator.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/NumberFormat.h"

namespace Zentoria::ForIngameRV {

namespace {

constexpr AnimationId HASH_STATE = "iState";
constexpr float HurriedIconSpeed = 3.0f;

}  // namespace

void RVButton::Init(IRewardInst* reward, PressCallback evtPress) {
    _reward = reward;
    _evtPress = std::move(evtPress);
}

void RVButton::OnButtonEvent(Button& /*button*/) {
    if (_reward) {
        // The icon's position goes along so that the reward can spring from it.
        _evtPress(*_reward, IMG_Icon->GetNode().Position());
    }
}

void RVButton::Update() {
    if (!_reward) {
        return;
    }
    const bool active = _reward->IsActive();
    // Default lasts until the first active offer, so no hiding animation plays during the first
    // wait; afterwards the state alternates between Show and Hide.
    if (active || AMT_Animator->GetInteger(HASH_STATE) != Enum::ToInt(EState::Default)) {
        AMT_Animator->SetInteger(HASH_STATE, Enum::ToInt(active ? EState::Show : EState::Hide));
    }
    if (!active) {
        return;
    }
    const float used = _reward->ActiveElapsedPercent();
    IMG_Icon->SetSprite(CacheResourceManager::Instance().GetCurrencyPackageIcon(_reward->RewardCurrencyType()));
    TMP_Price->SetText(Exrensions::To1000KFormat(_reward->RewardCurrenctAmount()));
    _progressView->SetProgress(used);
    _progressView->SetText(fmt::format("{0}s", Math::FloorToInt(_reward->ActiveDuration() - _reward->ActiveElapsed())));
    // With a limit of 0.3 and a 30 second offer, the bar turns red and the icon speeds up after 9
    // seconds.
    _progressView->SetBarColor(used > _redLimit ? _redGaugeColor : _normalGaugeColor);
    AMT_Icon->SetSpeed(used > _redLimit ? HurriedIconSpeed : 1.0f);
}

}  // namespace Zentoria::ForIngameRV
