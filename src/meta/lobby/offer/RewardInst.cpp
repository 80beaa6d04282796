/*
 * Runs the offer cycle as one coroutine that waits, draws a reward, keeps it active, pauses and
 * repeats. StartTimer and ReceiveReward replace that coroutine, so two cycles never run side by
 * side.
 */
#include "meta/lobby/offer/RewardInst.h"

#include "app/App.h"
#include "app/Loader.h"
#include "data/statics/IngameRVData.h"

namespace Zentoria::ForIngameRV {

RewardInst::RewardInst(float startWaitDuration, float waitDuration, float activeDuration,
                       std::function<const IngameRVData*()> getRewardData, std::function<bool()> isPlayableRV)
    : _evtGetRewardData(std::move(getRewardData)),
      _evtIsPlayableRV(std::move(isPlayableRV)),
      _startWaitDuration(startWaitDuration),
      _waitDuration(waitDuration),
      _activeDuration(activeDuration) {}

E_StackableItemType RewardInst::RewardCurrencyType() const {
    return _rewardData != nullptr ? _rewardData->Currency_Type_Enum() : E_StackableItemType::Unknown;
}

void RewardInst::StartTimer() {
    // Cleared here as well, because Co_Cycle does so only once loading is done.
    _isActive = false;
    _isPause = false;
    App::SwapCoroutine(_coTimer, Co_FirstOffer());
}

void RewardInst::StopTimer() {
    _rewardData = nullptr;
    _isActive = false;
    _isPause = false;
    _coTimer.Stop();
}

void RewardInst::ReceiveReward() {
    App::SwapCoroutine(_coTimer, Co_Cycle(_waitDuration));
}

Routine RewardInst::Co_FirstOffer() {
    co_await WaitUntil(&Loader::IsDone);
    co_await Co_Cycle(_startWaitDuration);
}

Routine RewardInst::Co_Cycle(float firstWait) {
    _isActive = false;
    co_await Co_Wait(firstWait);
    while (true) {
        const int frame = Time::FrameCount();
        _rewardData = _evtGetRewardData();
        _rewardAmount = _rewardData != nullptr ? _rewardData->GetRandomAmount() : 0;
        // The video is checked once per draw. If none is ready, the offer stays inactive for its
        // whole turn: with 30 seconds active and 60 of pause, the next draw comes 90 seconds
        // later.
        _isActive = _rewardData != nullptr && _evtIsPlayableRV();
        co_await Co_Wait(_activeDuration);

        _isActive = false;
        co_await Co_Wait(_waitDuration);
        // A wait of 0 returns without yielding, so two of them would spin this loop within one
        // frame for ever.
        if (Time::FrameCount() == frame) {  // Neither wait is set.
            co_await NextFrame();
        }
    }
}

Routine RewardInst::Co_Wait(float seconds) {
    // Pausing adds nothing to the elapsed time but still yields each frame, so the wait resumes
    // where it stood.
    for (_activeElapsed = 0.0f; _activeElapsed < seconds; _activeElapsed += _isPause ? 0.0f : Time::Delta()) {
        co_await NextFrame();
    }
}

}  // namespace Zentoria::ForIngameRV
