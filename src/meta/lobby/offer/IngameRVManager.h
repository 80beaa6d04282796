#pragma once

#include <memory>

#include "meta/lobby/offer/RewardInst.h"

namespace Zentoria::ForIngameRV {

class IngameRVView;

/// Offers a pile of currency, now and then, in return for watching a video.
class IngameRVManager {
public:
    static constexpr std::string_view VIEW_PATH = "IngameRVView";

    static void Init() { _isInit = true; }
    static void Release() { _isInit = false; }

    static void SetView(IngameRVView* view);
    /// Starts the offers from their first wait.
    static void ShowView();
    static void HideView();
    static bool IsVisibleView() { return _isVisibleView; }

    static void CreateInstances();
    static void StartTimer();
    static void StopTimer();

    /// The group of the offer table that is drawn from.
    static int RemoteConfigGroup();
    /// Draws a row that suits the hunter's progress; null when the table has none.
    static const IngameRVData* GetRewardData();
    static bool CheckPlayableRV();

    /// Uses the offer up, plays the video, and pays what the offer showed if it is watched to the end.
    static void PlayRV(const IRewardInst& iReward, Vec3 rewardSpreadWorldPos);

    static void DEV_GetRVReward(int multipleFactor);
    static void CalculateReward() {}

private:
    static inline bool _isInit = false;
    static inline Ref<IngameRVView> _view;
    static inline bool _isVisibleView = false;
    static inline int _remoteConfigGroup = -1;
    static inline std::unique_ptr<RewardInst> _reward;
};

}  // namespace Zentoria::ForIngameRV
