#pragma once

#include <functional>

#include "Zentoria.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {
struct IngameRVData;
}

namespace Zentoria::ForIngameRV {

/// The running offer, as its button sees it.
class IRewardInst {
public:
    virtual ~IRewardInst() = default;

    /// Whether it can be taken now.
    virtual bool IsActive() const = 0;
    // Seconds, and their share of the duration; -1 while it is not active.
    virtual float ActiveElapsed() const = 0;
    virtual float ActiveElapsedPercent() const = 0;
    virtual float ActiveDuration() const = 0;
    /// `Unknown` without an offer.
    virtual E_StackableItemType RewardCurrencyType() const = 0;
    virtual std::int64_t RewardCurrenctAmount() const = 0;
};

/// The offer's cycle: a first wait, then for ever a new offer and a pause. It runs on the engine's clock.
class RewardInst final : public Object, public IRewardInst {
public:
    RewardInst(float startWaitDuration, float waitDuration, float activeDuration,
               std::function<const IngameRVData*()> getRewardData, std::function<bool()> isPlayableRV);
    ~RewardInst() override { _coTimer.Stop(); }

    bool IsActive() const override { return _isActive; }
    float ActiveElapsed() const override { return _isActive ? _activeElapsed : -1.0f; }
    float ActiveElapsedPercent() const override { return _isActive ? _activeElapsed / _activeDuration : -1.0f; }
    float ActiveDuration() const override { return _activeDuration; }
    E_StackableItemType RewardCurrencyType() const override;
    std::int64_t RewardCurrenctAmount() const override { return _rewardAmount; }

    void StartTimer();
    void StopTimer();
    /// Ends the present offer and goes on with the pause.
    void ReceiveReward();
    void PauseTimer() { _isPause = true; }
    void ResumeTimer() { _isPause = false; }

private:
    Routine Co_FirstOffer();
    Routine Co_Cycle(float firstWait);
    Routine Co_Wait(float seconds);

    std::function<const IngameRVData*()> _evtGetRewardData;
    std::function<bool()> _evtIsPlayableRV;
    float _startWaitDuration;
    float _waitDuration;
    float _activeDuration;
    float _activeElapsed = 0.0f;  ///< Of whichever wait is running.
    bool _isActive = false;
    bool _isPause = false;
    RoutineHandle _coTimer;
    const IngameRVData* _rewardData = nullptr;
    std::int64_t _rewardAmount = 0;
};

}  // namespace Zentoria::ForIngameRV
