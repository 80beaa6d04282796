#pragma once

#include <string>

#include "app/BuildSetting.h"
#include "foundation/text/LogClassPrinter.h"
#include "services/ads/IAdapter.h"
#include "services/kits/IMediationKit.h"

namespace Quillfen::Ads::Adapter {

/// The adapter over the mediation kit. It keeps an interstitial and a rewarded video loaded, turns the kit's
/// notifications into answers, and reports them to analytics. Its waits run on the scaled clock.
class ApplovinAdapter final : public IAdapter, public Object {
public:
    static const std::string& InterstitialAdUnitId() { return BuildSetting::INTERSTITIAL_AD_ID(); }
    static const std::string& RewardedAdUnitId() { return BuildSetting::REWARDED_AD_ID(); }
    static const std::string& BannerAdUnitId() { return BuildSetting::BANNER_AD_ID(); }
    static const std::string& MRECAdUnitId() { return BuildSetting::MREC_AD_ID(); }

    ApplovinAdapter();
    ~ApplovinAdapter() override;

    void OnApplicationPause(bool pauseStatus) override;
    void Init() override;

    void LoadBanner(AdManager::BannerPosiiton position) override;
    void HideBanner() override;
    void ShowBanner() override;

    void LoadInterstitial() override;
    /// Refused while any full-screen request is pending.
    void ShowInterstitial(Callback<bool> callback, std::string_view interstitialPlacement, bool waitUntilLoaded,
                          float timeOut) override;
    void HideInterstitial() override;
    void CancelInterstitial() override;
    bool IsInterstitialReady() const override;

    bool IsRewardedVideoReady() const override;
    /// Takes the place of a pending request, which is never answered.
    void ShowRewardedVideo(Callback<AdManager::Code> callback, std::string_view placement, bool waitUntilLoaded,
                           float timeOut) override;

    bool IsMRECReady() const override { return _isInitedMREC && _isLoadedMREC; }
    void ShowMREC() override;
    void HideMREC() override;

private:
    void OnKitInitialized();

    void InitInterstitial();
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const Mediation::Error& error);
    void OnInterstitialHidden();
    void BeginInterstitial(Callback<bool> callback, std::string placement, bool waitUntilLoaded, float timeOut);
    void DispatchInterstitial(bool isShowed);

    void InitRewardedVideo();
    void LoadRewardedAd();
    bool TryShowRewardedVideo();
    Routine Co_WaitForRewardedVideo(float timeOut);
    void OnRewardedVideoHidden();
    void DispatchRewardedVideo();
    void AnswerRewardedVideo(AdManager::Code code);

    void InitBanner();
    void CreateMaxBanner();
    void PutBannerOnScreen();
    void InitMREC();

    IMediationKit& _kit;
    LogClassPrinter _logPrinter{"Ads.Adapter.Applovin", "#afeeee"};
    bool _isInitialized = false;

    std::string _interstitialPlacement;
    bool _interstitialShow = false;  ///< A request is pending.
    bool _interstitialDisplayed = false;
    Callback<bool> _interstitialCallback;
    RoutineHandle _interstitialTimeOut;
    int _retryAttempt = 0;  ///< Loads that have failed in a row.

    std::string _rewardedPlacement;
    bool _rewardedVideoShow = false;  ///< A request is waiting for a video or showing one.
    bool _isRewarded = false;
    Callback<AdManager::Code> _rewardedVideoCallback;
    RoutineHandle _rewardedWait;
    float _dealyedLoadTimeRewardedVideo = 0.0f;  ///< Seconds before the next load; 0 after one that succeeded.

    AdManager::BannerPosiiton _bannerPosition = AdManager::BannerPosiiton::TOP;
    bool _bannerLoaded = false;
    bool _bannerShow = false;  ///< Wanted on the screen.
    bool _bannerReservedShow = false;

    bool _isInitedMREC = false;
    bool _isLoadedMREC = false;
    bool _isShowingMREC = false;
};

}  // namespace Quillfen::Ads::Adapter
