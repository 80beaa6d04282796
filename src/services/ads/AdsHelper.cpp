/*
 * Puts the game's own conditions and analytics around AdManager. Rewarded requests turn a
 * placement into a name, may be granted at once by a developer switch, and otherwise answer
 * whether the reward was earned. Interstitial requests may first depend on a random draw, are
 * skipped for players without ads, and run against a timer: the ad's answer and the time-out share
 * one callback slot, and whichever comes first empties it. Banners must be loaded before they are
 * shown.
 */
#include "services/ads/AdsHelper.h"

#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/User.h"
#include "data/statics/RemoteConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "foundation/text/LogClassPrinter.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsSender.h"

namespace Quillfen::Ads::AdsHelper {
namespace {

constexpr double InterstitialTimeOutSeconds = 30.0;

const FuncLogPrinter& RewardedLog(std::string_view operation) {
    // Static, since the callbacks below keep a reference to the returned log and use it after the
    // show call has ended.
    static LogClassPrinter printer("AdsHelper.RewardedVideo", "ff8c00");
    return printer.GetFuncPrinter(operation);
}

const FuncLogPrinter& InterstitialLog(std::string_view operation) {
    static LogClassPrinter printer("AdsHelper.Interstitial", "ff6347");
    return printer.GetFuncPrinter(operation);
}

bool IsCheatOn(std::string_view key) {
    return BuildSetting::IS_DEV() && Settings::GetInt(key) == 1;
}

}  // namespace

bool RewardedVideo::IsAdReady() {
    return AdManager::IsRewardedAdReady();
}

void RewardedVideo::Show(ERewardedPlacement placement, Callback<bool> doneCallback) {
    const FuncLogPrinter& log = RewardedLog("Show");
    const std::string arguments = fmt::format("placement: {}", placement);
    log.Begin(arguments);
    if (placement == ERewardedPlacement::Unknown) {
        // Only reported: the request goes on under the name Unknown.
        log.Error("placement is unknown.");
    }
    _ShowRewardedVideo(Enum::ToString(placement), std::move(doneCallback));
    log.End(arguments);
}

void RewardedVideo::ShowWithExt(ERewardedPlacement placement, std::string_view extInfo, Callback<bool> doneCallback) {
    const FuncLogPrinter& log = RewardedLog("ShowWithExt");
    const std::string arguments = fmt::format("placement: {},  extInfo: {}", placement, extInfo);
    log.Begin(arguments);
    if (placement == ERewardedPlacement::Unknown) {
        log.Error("placement is unknown.");
    }
    // GoldRV with the extra text "_shop" becomes "GoldRV_shop", the name that both analytics and
    // AdManager receive.
    _ShowRewardedVideo(fmt::format("{}{}", placement, extInfo), std::move(doneCallback));
    log.End(arguments);
}

void RewardedVideo::_ShowRewardedVideo(const std::string& placement, Callback<bool> doneCallback) {
    const FuncLogPrinter& log = RewardedLog("_ShowRewardedVideo");
    log.Begin("placement: " + placement);
    // This path answers before any analytics event is sent, and it does not call
    // User::SetIsRewardShown.
    if (IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + placement);
        doneCallback(true);
        return;
    }

    const auto onOver = [&log, placement, doneCallback = std::move(doneCallback)](AdManager::Code code) {
        log.Callback("AdManager.ShowRewardedVideo", fmt::format("result: {}", code));
        log.End("placement: " + placement);
        // The other codes, SUCCESS included, are reported as a failed show and answer false.
        const bool isEarned = code == AdManager::Code::REWARED;
        if (isEarned) {
            AnalyticsSender::AdsRewardedVideoEvent().Complete(placement);
            User::SetIsRewardShown(true);
        } else {
            AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, {});
        }
        doneCallback(isEarned);
    };
    // Sent before the request, so a video that never appears leaves both a Show and a FailedToShow
    // event.
    AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
    log.Call("AdManager.ShowRewardedVideo");
    AdManager::ShowRewardedVideo(onOver, placement);
}

bool RewardedVideo::IsOnSkippedCheat() {
    return IsCheatOn(KEY_IS_SKIPPED_CHEAT);
}

void RewardedVideo::SetIsOnSkippedCheat(bool skipped) {
    Settings::SetInt(KEY_IS_SKIPPED_CHEAT, skipped ? 1 : 0);
}

bool Interstitial::IsAdReady() {
    return AdManager::IsInterstitialReady();
}

void Interstitial::Show(EInterstitialPlacement placement, Callback<> doneCallback) {
    const FuncLogPrinter& log = InterstitialLog("Show");
    const std::string arguments = fmt::format("placement: {}", placement);
    log.Begin(arguments);
    _ShowInterstitial(Enum::ToString(placement), std::move(doneCallback));
    log.End(arguments);
}

void Interstitial::ShowWithProb(EInterstitialPlacement placement, std::string_view probKey, Callback<> doneCallback) {
    const FuncLogPrinter& log = InterstitialLog("ShowWithProb");
    const std::string arguments = fmt::format("placement: {},  probKey: {}", placement, probKey);
    log.Begin(arguments);
    const int percent = StringExtension::RemoteConfigToInt(probKey);
    const int draw = Random().Range(1, 100);
    log.Proc(fmt::format("prob: {},  rand: {}", percent, draw));
    // With a percentage of 30, a draw of 30 goes on and 31 stops. As draws start at 1, a
    // percentage of 0 never passes, and 100 always does.
    if (percent < draw) {
        log.Stop("prob < rand");
        doneCallback();
        return;
    }
    _ShowInterstitial(Enum::ToString(placement), std::move(doneCallback));
    log.End(arguments);
}

void Interstitial::_ShowInterstitial(const std::string& placement, Callback<> doneCallback) {
    const FuncLogPrinter& log = InterstitialLog("_ShowInterstitial");
    log.Begin("placement: " + placement);
    if (HasNoAds() || IsOnSkippedCheat()) {
        log.Stop((HasNoAds() ? "Has No ads. placement: " : "Is on skipped cheat. placement: ") + placement);
        doneCallback();
        return;
    }

    const auto onOver = [&log, placement] {
        log.Callback("AdManager.ShowInterstitialByCondition");
        App::ReleaseCoroutine(_coTimeOut);
        log.End("placement: " + placement);
        std::exchange(_doneCallback, nullptr)();
    };
    Resources::UnloadUnused();
    AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    // The callback and the timer must be in place before AdManager is called, because it may
    // answer inside that call when ads are disabled or a rule refuses. onOver then releases the
    // timer and takes the callback; set up afterwards, both would be left waiting for an answer
    // already given.
    _doneCallback = std::move(doneCallback);
    App::SwapCoroutine(_coTimeOut, Co_TimeOut());
    log.Call("AdManager.ShowInterstitialByCondition");
    AdManager::ShowInterstitialByCondition(onOver, placement);
}

Routine Interstitial::Co_TimeOut() {
    const FuncLogPrinter& log = InterstitialLog("Co_TimeOut");
    log.Begin();
    co_await WaitSeconds(InterstitialTimeOutSeconds);
    // The handle is cleared before the callback runs, because the callback may ask for another
    // interstitial and store a new timer here. Clearing it afterwards would lose that timer, and
    // onOver could no longer release it.
    _coTimeOut = {};
    std::exchange(_doneCallback, nullptr)();
    log.End();
}

// Consulted for interstitials only; rewarded videos stay available to players without ads.
bool Interstitial::HasNoAds() {
    return User::NoAds();
}

void Interstitial::SetHasNoAds(bool noAds) {
    User::SetNoAds(noAds);
}

bool Interstitial::IsOnSkippedCheat() {
    return IsCheatOn(KEY_IS_SKIPPED_CHEAT);
}

void Interstitial::SetIsOnSkippedCheat(bool skipped) {
    Settings::SetInt(KEY_IS_SKIPPED_CHEAT, skipped ? 1 : 0);
}

void Banner::Load(EBannerPosition bannerPosition) {
    // The exchange tests and sets the flag in one step. Load with Top and then with Bottom keeps
    // Top, both in _position and in what AdManager was asked for.
    if (!std::exchange(_isLoaded, true)) {
        _position = bannerPosition;
        AdManager::LoadBanner(bannerPosition == EBannerPosition::Bottom ? AdManager::BannerPosiiton::BOTTOM
                                                                        : AdManager::BannerPosiiton::TOP);
    }
}

void Banner::Show() {
    if (!_isLoaded) {
        Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
        return;
    }
    _isVisibled = true;
    AdManager::ShowBanner();
}

void Banner::Hide() {
    // Hiding twice, or before any Show, ends here without a call to AdManager.
    if (std::exchange(_isVisibled, false)) {
        AdManager::HideBanner();
    }
}

}  // namespace Quillfen::Ads::AdsHelper
