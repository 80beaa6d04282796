#pragma once

#include <string_view>

#include "services/ads/AdManager.h"

namespace Quillfen::Ads::Adapter {

/// All that `AdManager` needs of an ad mediation. Each request is answered at most once; time-outs are in seconds.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void Init() = 0;

    virtual void LoadBanner(AdManager::BannerPosiiton position) = 0;
    /// Also destroys it.
    virtual void HideBanner() = 0;
    /// Creates it first when there is none.
    virtual void ShowBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(Callback<bool> callback, std::string_view interstitialPlacement, bool waitUntilLoaded,
                                  float timeOut) = 0;
    /// Forgets the pending request without an answer.
    virtual void HideInterstitial() = 0;
    /// Ends the pending request with false.
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(Callback<AdManager::Code> callback, std::string_view placement, bool waitUntilLoaded,
                                   float timeOut) = 0;

    virtual bool IsMRECReady() const = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Quillfen::Ads::Adapter
