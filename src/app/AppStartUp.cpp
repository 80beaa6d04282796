/*
 * Brings the services up in a fixed order and then declares the application initialized, which the
 * loading screen polls for. Co_Start drives everything: plain steps are called directly, while
 * steps that depend on an answer are awaited, so a later step begins only when the earlier one has
 * returned. Design tables and ads wait for their callbacks without a time limit, whereas app
 * analytics gives up after a while. A missing parser, a failed table load or unavailable analytics
 * does not stop the sequence.
 */
#include "app/App.h"
#include "app/BuildSetting.h"
#include "app/ServiceStubs.h"
#include "app/StudioDatabase.h"
#include "app/audio/AudioManager.h"
#include "data/statics/DataBase.h"
#include "data/statics/Helper.h"
#include "data/statics/Parser.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/kits/Kits.h"
#include "services/tracking/DeviceInfoManager.h"
#include "services/tracking/DeviceInstallationInfo.h"
#include "services/tracking/SessionTimeTracker.h"
#include "services/tracking/TimeText.h"

namespace Quillfen::Core {
namespace {

constexpr float DependencyCheckSeconds = 15.0f;
constexpr float TestPlaySeconds = 600.0f;

// The default argument is evaluated where Proc is called, so the log line carries the location of
// the step and not of this helper.
void Proc(std::string_view step, std::string_view state, std::source_location site = std::source_location::current()) {
    Log::Write(Log::Level::Info, fmt::format("[Quillfen.App.Start] Proc {}. {}", step, state), site);
}

// Handed to DeviceInfoManager in development builds. The Korean labels name, in order, install
// date, country code, acquisition channel, days since installation, days played, sessions, and
// play time in total, today and for the user.
void LogDeviceFigures() {
    Log::Info("기기 설치일 출력 : {}", TimeText::RoundTrip(DeviceInstallationInfo::InstallationDate()));
    Log::Info("국가 코드 : {}", DeviceInfoManager::CountryCode());
    Log::Info("유저 유입 채널 출력 : {}", DeviceInstallationInfo::UserAcquisitionChannel());
    Log::Info("가입 기준 경과일수 출력 : {}", DeviceInstallationInfo::GetDaysSinceInstallation());
    Log::Info("접속한 날짜 수 출력 : {}", DeviceInstallationInfo::GetActiveDaysCount());
    Log::Info("세션 카운트 출력 : {}", SessionTimeTracker::GetSessionCount());
    Log::Info("누적 플레이 타임 출력 : {:g}", SessionTimeTracker::GetTotalPlayTimeSeconds());
    Log::Info("오늘 플레이 타임 출력 : {:g}", SessionTimeTracker::GetTodayPlayTimeSeconds());
    Log::Info("누적 유저 플레이 타임 출력 : {:g}", SessionTimeTracker::GetUserTotalPlayTimeSeconds());
}

}  // namespace

/// One step a frame, so that the logo keeps moving.
Routine App::Co_Start() {
    Log::Info("[Quillfen.App.Start] Begin");
    // The routine runs on this object for many frames, so the object has to outlive the scene it
    // started in.
    GetNode().KeepAcrossScenes();
    co_await NextFrame();

    // The list works because all four are static functions with the same signature. Its order is
    // the order of the calls; a step that returns a Routine cannot join it and has to be awaited
    // separately.
    for (const auto step : {InitSessionManager, InitAttribution, InitSocial, InitPaymentManager}) {
        step();
        co_await NextFrame();
    }
    co_await Co_InitStatics();
    co_await NextFrame();
    InitAudioManager();
    co_await NextFrame();
    InitAnalytics();
    co_await NextFrame();
    co_await Co_InitAdManager();
    co_await NextFrame();
    co_await NextFrame();
    SetAdvertiserTrackingEnabled(true);
    co_await NextFrame();
    Proc("GameAnalytics RemoteConfig", "Not USE");
    co_await NextFrame();
    Proc("RemoteConfig", "Not USE");
    co_await NextFrame();
    co_await Co_InitMobileNotification();
    co_await NextFrame();
    co_await NextFrame();

    Proc("AppAnalytics", "Begin");
    co_await InitAppAnalytics();
    Proc("AppAnalytics", "End");
    // Loader leaves its waiting loop once this is true, and OnReturned starts to act on absences.
    // Whatever the game scene relies on must therefore be set up above this line.
    _isInitialized = true;
    co_await NextFrame();

    Log::Info("[Quillfen.App.Start] Proc. Foot tail");
    // Comes after InitAnalytics because a rejected version is reported through AnalyticsSender.
    GuardVersion();
    Log::Info("[Quillfen.App.Start] End");
    if (BuildSetting::IS_DEV() && !BuildSetting::IS_DeployAll()) {
        // Started and not awaited, so Co_Start ends now while the ten-minute wait goes on by
        // itself.
        StartRoutine(Co_SendPlayTime());
    }
}

void App::InitSessionManager() {
    SessionTimeTracker::Initialize();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInfoManager::Initialize(BuildSetting::IS_DEV() ? LogDeviceFigures : nullptr);
}

void App::InitAttribution() {
    Proc("Attribution", "Begin");
    IAttributionKit& attribution = *Kits::Current().attribution;
    // Development builds report to the sandbox and log from Info upwards; others log errors only.
    attribution.Start({.appToken = BuildSetting::ATTRIBUTION_KEY(),
                       .appSecret = IAttributionKit::ParseSecret(BuildSetting::ATTRIBUTION_SECRET()),
                       .isSandbox = BuildSetting::IS_DEV(),
                       .logLevel = BuildSetting::IS_DEV() ? Log::Level::Info : Log::Level::Error,
                       .sendsInBackground = true,
                       .onAttributionChanged = OnAttributionChanged});
    attribution.RequestAdvertisingId(DeviceInfoManager::SetGoogleAdId);
    Proc("Attribution", "End");
}

void App::OnAttributionChanged(const std::optional<Attribution>& attribution) {
    // Network and campaign are joined with a space, so "abc" and "spring" are stored as "abc
    // spring". No attribution is stored as "Unknown".
    DeviceInstallationInfo::SetUserAcquisitionChannel(attribution ? attribution->network + " " + attribution->campaign
                                                                  : "Unknown");
}

void App::InitSocial() {
    if (_initSocial) {
        return;
    }
    Proc("Social", "Begin");
    ISocialKit& social = *Kits::Current().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Activation waits for the callback, because Init may finish later. The flag set below
        // therefore means that initialization was requested, not that it is complete.
        social.Init([] { Kits::Current().social->ActivateApp(); });
    }
    Proc("Social", "End");
    _initSocial = true;
}

void App::InitPaymentManager() {
    Proc("PaymentManager", "Begin");
    PaymentManager::Initialize();
    Proc("PaymentManager", "End");
}

Routine App::Co_InitStatics() {
    Proc("Statics", "Begin");
    const std::shared_ptr<IParser> parser = Resources::Load<IParser>(ParserPath);
    if (!parser) {
        Log::Error("[Quillfen.App.Start] Proc Statics. Fail. {} is null", ParserPath);
        // The start-up continues without the tables: Helper is not touched and DataBase is not
        // marked as initialized.
        co_return;
    }
    // The callback owns a share of the flag, so it can still write to it if this routine has been
    // stopped in the meantime.
    const auto isDone = std::make_shared<bool>(false);
    Helper::Init(parser);
    Helper::Load([isDone](bool isSucceed) {
        *isDone = true;
        // The flag is set before the result is looked at, so a failed load ends the wait too; only
        // a successful one marks DataBase as initialized.
        if (isSucceed) {
            DataBase::SetInitialized();
        }
    });
    co_await WaitUntil([&isDone] { return *isDone; });
    Proc("Statics", "End");
}

void App::InitAudioManager() {
    Proc("AudioManager", "Begin");
    AudioManager::Init();
    Proc("AudioManager", "End");
}

void App::InitAnalytics() {
    Proc("Analytics v2", "Begin");
    AnalyticsSender::Init();
    Proc("Analytics v2", "End");
}

Routine App::Co_InitAdManager() {
    Proc("AdManager", "Begin");
    const auto isDone = std::make_shared<bool>(false);
    AdManager::Init([isDone] { *isDone = true; });
    co_await WaitUntil([&isDone] { return *isDone; });
    Proc("AdManager", "End");
}

void App::SetAdvertiserTrackingEnabled(bool enabled) {
    Proc("AdvertiserTracking", fmt::format("Begin. enabled: {}", enabled));
    // Skipped without a retry if the social kit has not finished initializing by now.
    if (ISocialKit& social = *Kits::Current().social; social.IsInitialized()) {
        social.SetAdvertiserTrackingEnabled(enabled);
    }
    Proc("AdvertiserTracking", fmt::format("End. enabled: {}", enabled));
    Proc("SocialAdNetwork AdvertiserTracking", "Not USE");
}

Routine App::Co_InitMobileNotification() {
    Proc("MobileNotification", "Not USE");
    // Makes this function a coroutine, so that Co_Start can await it like the other steps although
    // it has nothing to wait for.
    co_return;
}

void App::LoadAppOpenAd() {
    Proc("AppOpenAd", "Not USE");
}

Routine App::InitAppAnalytics() {
    // Shared, because the answer may come on another thread and after this routine has given up.
    const auto isAnswered = std::make_shared<std::atomic<bool>>(false);
    Kits::Current().appAnalytics->CheckDependencies([isAnswered](std::string_view status) {
        if (status == IAppAnalyticsKit::Available) {
            // Set before isAnswered, so that the waiting loop cannot see the answer without the
            // availability. An answer after the time limit still switches app analytics on.
            SetIsInitedAppAnalytics(true);
        } else {
            Log::Error("[Quillfen.App.InitAppAnalytics] Could not resolve the dependencies: {}", status);
        }
        *isAnswered = true;
    });
    // Counts frame time down from 15 seconds, about 900 passes at 60 frames a second. Running out
    // is not logged and simply lets the start-up go on.
    for (float remaining = DependencyCheckSeconds; !*isAnswered;) {
        remaining -= Time::Delta();
        if (remaining < 0.0f) {
            co_return;
        }
        co_await NextFrame();
    }
    co_await NextFrame();
}

/// Only versions of the form a.b.0 are meant for players.
void App::GuardVersion() {
    const std::string& version = Application::Info().version;
    const std::vector<std::string_view> parts = Strings::Split(version, '.');
    // The last part is compared as text: "1.4.0" passes, while "1.4.2", "1.4" and "1.4.00" are
    // reported and quit. Development builds skip the check.
    if (!BuildSetting::IS_DEV() && (parts.size() != 3 || parts[2] != "0")) {
        AnalyticsSender::CustomEvent().Send("invalid_ver", {{"version", version}});
        Application::RequestQuit();
    }
}

/// Tells the team that somebody has really played this test build.
Routine App::Co_SendPlayTime() {
    co_await WaitSeconds(TestPlaySeconds);
    StudioDatabase::MarkThisBuild("test_log");
}

}  // namespace Quillfen::Core
