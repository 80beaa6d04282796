#include "services/ads/ApplovinAdapter.h"

#include "app/App.h"
#include "app/User.h"
#include "engine/core/Settings.h"
#include "foundation/flow/CoroutineHelper.h"
#include "services/ads/EInterstitialAdsFunnel.h"
#include "services/kits/Kits.h"

namespace Quillfen::Ads::Adapter {
namespace {

using enum EInterstitialAdsFunnel;
using Mediation::Format;

constexpr std::string_view DebuggerShownKey = "SDK_TEST";
/// The wait after a failed interstitial load doubles up to 2 to this power, in seconds.
constexpr int MaxBackOffExponent = 6;
constexpr float RewardedRetrySeconds = 5.0f;
/// The reward may be announced just after the video has closed.
constexpr float RewardGraceSeconds = 0.5f;

ErrorInfo ToErrorInfo(const Mediation::Error& error) {
    return {EErrorFromType::MaxSdk, error.code};
}

/// Passes a format's clicks and revenue on to its family of events.
template <class Family>
void ReportEarnings(Mediation::Notifications& kit, const std::string& adUnitId, Family& (*family)()) {
    kit.OnClicked += [adUnitId, family] { family().Click(adUnitId); };
    kit.OnRevenuePaid += [adUnitId, family](const Mediation::AdInfo& ad) {
        family().RevenuePaid(adUnitId, {ad.networkName, ad.adUnitId, ad.placement, ad.networkPlacement, ad.revenue});
    };
}

}  // namespace

ApplovinAdapter::ApplovinAdapter() : _kit(*Kits::Current().mediation) {}

ApplovinAdapter::~ApplovinAdapter() {
    _rewardedWait.Stop();
}

void ApplovinAdapter::Init() {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _kit.Initialize(BuildSetting::singleton()._mediationKey, {this, &ApplovinAdapter::OnKitInitialized});
    if (BuildSetting::IS_DEV()) {
        _kit.SetVerboseLogging(true);
    }
}

void ApplovinAdapter::OnKitInitialized() {
    _kit.SetConsent({.hasUserConsent = true, .isAgeRestrictedUser = false, .doNotSell = false});
    InitInterstitial();
    InitRewardedVideo();
    InitBanner();
    InitMREC();
    if (BuildSetting::IS_DEV() && Settings::GetInt(DebuggerShownKey) == 0) {
        Settings::SetInt(DebuggerShownKey, 1);
        _kit.ShowDebugger();
    }
}

void ApplovinAdapter::OnApplicationPause(bool pauseStatus) {
    if (_rewardedVideoCallback) {
        AnalyticsSender::OnApplicationPause(pauseStatus, _rewardedPlacement);
    }
}

// Interstitials

void ApplovinAdapter::InitInterstitial() {
    Mediation::Notifications& kit = _kit.NotificationsOf(Format::Interstitial);
    kit.OnLoaded += {this, &ApplovinAdapter::OnInterstitialLoaded};
    kit.OnLoadFailed += {this, &ApplovinAdapter::OnInterstitialLoadFailed};
    kit.OnDisplayed += {this, [this] { _interstitialDisplayed = true; }};
    kit.OnDisplayFailed +=
        {this, [this](const Mediation::Error& error) {
             AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, ToErrorInfo(error));
             DispatchInterstitial(false);
         }};
    kit.OnHidden += {this, &ApplovinAdapter::OnInterstitialHidden};
    ReportEarnings(kit, InterstitialAdUnitId(), AnalyticsSender::AdsInterstitialEvent);
    LoadInterstitial();
}

void ApplovinAdapter::LoadInterstitial() {
    Log::Info("[ApplovinAdapter.LoadInterstitial] BEGIN.");
    if (InterstitialAdUnitId().empty()) {
        Log::Info("[ApplovinAdapter.LoadInterstitial] STOP. interstitial ad unit id is null or empty");
        return;
    }
    _kit.Load(Format::Interstitial, InterstitialAdUnitId());
}

void ApplovinAdapter::OnInterstitialLoaded() {
    if (_interstitialShow && !_interstitialDisplayed) {
        SendFunnelStep(ADFN_ISC_7_CALLBACK);
        BeginInterstitial(_interstitialCallback, _interstitialPlacement, false, AdManager::DefaultTimeOut);
    }
    _retryAttempt = 0;
}

void ApplovinAdapter::OnInterstitialLoadFailed(const Mediation::Error& error) {
    AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, ToErrorInfo(error));
    if (!_interstitialDisplayed) {
        DispatchInterstitial(false);
    }
    ++_retryAttempt;
    const auto seconds = static_cast<float>(1 << std::min(MaxBackOffExponent, _retryAttempt));
    CoroutineHelper::WaitAndAction(seconds, {this, &ApplovinAdapter::LoadInterstitial});
}

void ApplovinAdapter::OnInterstitialHidden() {
    Log::Info("Interstitial dismissed");
    DispatchInterstitial(true);
    LoadInterstitial();
    User::SetLastAdTime(DateTime::Now());
}

void ApplovinAdapter::ShowInterstitial(Callback<bool> callback, std::string_view interstitialPlacement,
                                       bool waitUntilLoaded, float timeOut) {
    SendFunnelStep(ADFN_ISC_7_CALLBACK);
    if (_interstitialShow || _rewardedVideoShow) {
        callback(false);
    } else {
        BeginInterstitial(std::move(callback), std::string(interstitialPlacement), waitUntilLoaded, timeOut);
    }
}

void ApplovinAdapter::BeginInterstitial(Callback<bool> callback, std::string placement, bool waitUntilLoaded,
                                        float timeOut) {
    SendFunnelStep(ADFN_ISC_8_ID);
    if (InterstitialAdUnitId().empty()) {
        callback(false);
        return;
    }
    App::ReleaseCoroutine(_interstitialTimeOut);
    _interstitialPlacement = std::move(placement);
    _interstitialShow = true;
    _interstitialCallback = std::move(callback);

    SendFunnelStep(ADFN_ISC_9_READY);
    if (IsInterstitialReady()) {
        SendFunnelStep(ADFN_ISC_10_CALL);
        _kit.Show(Format::Interstitial, InterstitialAdUnitId(), _interstitialPlacement);
    } else if (waitUntilLoaded) {
        _interstitialTimeOut =
            App::Coroutine(CoroutineHelper::CO_WaitAndAction(timeOut, {this, &ApplovinAdapter::CancelInterstitial}));
        LoadInterstitial();
    } else {
        CancelInterstitial();
    }
}

void ApplovinAdapter::DispatchInterstitial(bool isShowed) {
    _interstitialDisplayed = false;
    _interstitialShow = false;
    std::exchange(_interstitialCallback, nullptr)(isShowed);
}

void ApplovinAdapter::HideInterstitial() {
    _interstitialCallback = nullptr;
    _interstitialShow = false;
}

void ApplovinAdapter::CancelInterstitial() {
    _interstitialShow = false;
    std::exchange(_interstitialCallback, nullptr)(false);
}

bool ApplovinAdapter::IsInterstitialReady() const {
    return _kit.IsReady(Format::Interstitial, InterstitialAdUnitId());
}

// Rewarded videos

void ApplovinAdapter::InitRewardedVideo() {
    Mediation::Notifications& kit = _kit.NotificationsOf(Format::Rewarded);
    kit.OnLoaded += {this, [this] {
                         Log::Info("Rewarded ad loaded");
                         _dealyedLoadTimeRewardedVideo = 0.0f;
                     }};
    kit.OnLoadFailed +=
        {this, [this](const Mediation::Error& error) {
             AnalyticsSender::AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, ToErrorInfo(error));
             Log::Info("Rewarded ad failed to load with error code: {}", error.name);
             LoadRewardedAd();
         }};
    kit.OnDisplayed += [] { Log::Info("Rewarded ad displayed"); };
    kit.OnDisplayFailed +=
        {this, [this](const Mediation::Error& error) {
             AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, ToErrorInfo(error));
             AnswerRewardedVideo(AdManager::Code::LOAD_FAIL);
             LoadRewardedAd();
         }};
    kit.OnRewardReceived += {this, [this] { _isRewarded = true; }};
    kit.OnHidden += {this, &ApplovinAdapter::OnRewardedVideoHidden};
    ReportEarnings(kit, RewardedAdUnitId(), AnalyticsSender::AdsRewardedVideoEvent);
    LoadRewardedAd();
}

void ApplovinAdapter::LoadRewardedAd() {
    Log::Info("[ApplovinAdapter.LoadRewardedAd] BEGIN.");
    if (RewardedAdUnitId().empty()) {
        Log::Info("[ApplovinAdapter.LoadRewardedAd] STOP. reward ad unit id is null or empty.");
        return;
    }
    CoroutineHelper::WaitAndAction(std::exchange(_dealyedLoadTimeRewardedVideo, RewardedRetrySeconds),
                                   {this, [this] { _kit.Load(Format::Rewarded, RewardedAdUnitId()); }});
    Log::Info("[ApplovinAdapter.LoadRewardedAd] END.");
}

bool ApplovinAdapter::IsRewardedVideoReady() const {
    return !RewardedAdUnitId().empty() && _kit.IsReady(Format::Rewarded, RewardedAdUnitId());
}

void ApplovinAdapter::ShowRewardedVideo(Callback<AdManager::Code> callback, std::string_view placement,
                                        bool waitUntilLoaded, float timeOut) {
    if (RewardedAdUnitId().empty()) {
        callback(AdManager::Code::FAIL);
        return;
    }
    // The wait of a request that is being replaced must not time this one out.
    App::ReleaseCoroutine(_rewardedWait);
    _rewardedPlacement = placement;
    _rewardedVideoCallback = std::move(callback);
    _rewardedVideoShow = true;
    _isRewarded = false;
    if (waitUntilLoaded) {
        _rewardedWait = App::Coroutine(Co_WaitForRewardedVideo(timeOut));
    } else if (!TryShowRewardedVideo()) {
        AnswerRewardedVideo(AdManager::Code::LOAD_FAIL);
    }
}

bool ApplovinAdapter::TryShowRewardedVideo() {
    if (!IsRewardedVideoReady()) {
        return false;
    }
    AnalyticsSender::AdsRewardedVideoEvent().Show(_rewardedPlacement);
    _kit.Show(Format::Rewarded, RewardedAdUnitId(), _rewardedPlacement);
    return true;
}

Routine ApplovinAdapter::Co_WaitForRewardedVideo(float timeOut) {
    while (!TryShowRewardedVideo()) {
        timeOut -= Time::Delta();
        if (timeOut < 0.0f) {
            AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, {});
            AnswerRewardedVideo(AdManager::Code::TIME_OUT);
            co_return;
        }
        co_await NextFrame();
    }
}

void ApplovinAdapter::OnRewardedVideoHidden() {
    _rewardedVideoShow = false;
    CoroutineHelper::WaitAndAction(RewardGraceSeconds, {this, &ApplovinAdapter::DispatchRewardedVideo});
    User::SetLastAdTime(DateTime::Now());
    LoadRewardedAd();
}

void ApplovinAdapter::DispatchRewardedVideo() {
    Log::Info("DispatchRewardedVideo _isRewarded: {}", _isRewarded ? "True" : "False");
    const bool isRewarded = std::exchange(_isRewarded, false);
    if (isRewarded) {
        AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
    }
    AnswerRewardedVideo(isRewarded ? AdManager::Code::REWARED : AdManager::Code::SUCCESS);
}

void ApplovinAdapter::AnswerRewardedVideo(AdManager::Code code) {
    _rewardedVideoShow = false;
    std::exchange(_rewardedVideoCallback, nullptr)(code);
}

// The banner

void ApplovinAdapter::InitBanner() {
    Mediation::Notifications& kit = _kit.NotificationsOf(Format::Banner);
    kit.OnLoaded += {this, [this] {
                         _bannerLoaded = true;
                         if (_bannerShow) {
                             AnalyticsSender::AdsBannerEvent().Show(BannerAdUnitId());
                             PutBannerOnScreen();
                         }
                     }};
    kit.OnLoadFailed += {this, [this](const Mediation::Error& error) {
                             Log::Info("Banner ad failed to load with error code: {}", error.name);
                             _bannerLoaded = false;
                         }};
    ReportEarnings(kit, BannerAdUnitId(), AnalyticsSender::AdsBannerEvent);
}

void ApplovinAdapter::LoadBanner(AdManager::BannerPosiiton position) {
    Log::Info("[ApplovinAdapter.LoadBanner] BEGIN.");
    if (BannerAdUnitId().empty()) {
        Log::Info("[ApplovinAdapter.LoadBanner] STOP. banner ad unit id is null or empty.");
    } else if (_bannerLoaded) {
        Log::Info("[ApplovinAdapter.LoadBanner] STOP. already loaded.");
    } else {
        _bannerPosition = position;
        CreateMaxBanner();
        Log::Info("[ApplovinAdapter.LoadBanner] END.");
    }
}

void ApplovinAdapter::CreateMaxBanner() {
    const auto position = _bannerPosition == AdManager::BannerPosiiton::TOP ? Mediation::Position::TopCenter
                                                                            : Mediation::Position::BottomCenter;
    Log::Info("[ApplovinAdapter.CreateMaxBanner] PROC. banner pos: {}", position);
    _kit.CreateView(Format::Banner, BannerAdUnitId(), position);
    _bannerLoaded = true;
    if (std::exchange(_bannerReservedShow, false)) {
        ShowBanner();
    }
}

void ApplovinAdapter::ShowBanner() {
    Log::Info("[QF.ApplovinAdapter.ShowBanner] BEGIN");
    _bannerShow = true;
    if (_bannerLoaded) {
        PutBannerOnScreen();
    } else {
        _bannerReservedShow = true;
        LoadBanner(_bannerPosition);
    }
    Log::Info("[QF.ApplovinAdapter.ShowBanner] END");
}

void ApplovinAdapter::PutBannerOnScreen() {
    _kit.SetViewBackground(Format::Banner, BannerAdUnitId(), Color::Black());
    _kit.SetViewShown(Format::Banner, BannerAdUnitId(), true);
}

void ApplovinAdapter::HideBanner() {
    Log::Info("[QF.ApplovinAdapter.HideBanner] BEGIN");
    _bannerReservedShow = _bannerLoaded = _bannerShow = false;
    if (!BannerAdUnitId().empty()) {
        _kit.SetViewShown(Format::Banner, BannerAdUnitId(), false);
        _kit.DestroyView(Format::Banner, BannerAdUnitId());
    }
    Log::Info("[QF.ApplovinAdapter.HideBanner] END");
}

// The medium rectangle

void ApplovinAdapter::InitMREC() {
    const FuncLogPrinter& log = _logPrinter.GetFuncPrinter("InitMREC");
    if (_isInitedMREC || MRECAdUnitId().empty()) {
        log.End(_isInitedMREC ? "Already initialized" : "MREC Uint id is null or empty.");
        return;
    }
    _isInitedMREC = true;
    _kit.CreateView(Format::Mrec, MRECAdUnitId(), Mediation::Position::BottomCenter);

    Mediation::Notifications& kit = _kit.NotificationsOf(Format::Mrec);
    kit.OnLoaded += {this, [this] { _isLoadedMREC = true; }};
    kit.OnLoadFailed +=
        {this, [this](const Mediation::Error& error) {
             _logPrinter.Log("OnMRECLoadFailed", fmt::format("adUnitId: {},  errorCode: {},  errorMsg: {}",
                                                             MRECAdUnitId(), error.name, error.message));
             _kit.Load(Format::Mrec, MRECAdUnitId());
         }};
    kit.OnClicked += {this, [this] { _logPrinter.Log("OnMRECClicked", MRECAdUnitId()); }};
    kit.OnRevenuePaid +=
        {this, [this](const Mediation::AdInfo&) { _logPrinter.Log("OnMRECRevenuePaid", MRECAdUnitId()); }};
    kit.OnExpanded += {this, [this] { _logPrinter.Log("OnMRECExpanded", MRECAdUnitId()); }};
    kit.OnCollapsed += {this, [this] { _logPrinter.Log("OnMRECCollapsed", MRECAdUnitId()); }};
}

void ApplovinAdapter::ShowMREC() {
    if (!IsMRECReady() || _isShowingMREC) {
        _logPrinter.GetFuncPrinter("ShowMREC").Stop(IsMRECReady() ? "Already showing." : "is not ready.");
        return;
    }
    _isShowingMREC = true;
    _kit.SetViewShown(Format::Mrec, MRECAdUnitId(), true);
}

void ApplovinAdapter::HideMREC() {
    if (!IsMRECReady() || !_isShowingMREC) {
        _logPrinter.GetFuncPrinter("HideMREC").Stop(IsMRECReady() ? "is not showing" : "is not ready.");
        return;
    }
    _isShowingMREC = false;
    _kit.SetViewShown(Format::Mrec, MRECAdUnitId(), false);
}

}  // namespace Quillfen::Ads::Adapter
