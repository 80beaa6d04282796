/*
 * Keeps the one application object alive and gives the rest of the game its language, resolution
 * and long-lived routines. OnCreate decides which object becomes the singleton and routine host,
 * then hooks into the log, and Start hands over to the start-up routine. Errors travel from the
 * log listener, on whichever thread wrote them, through a queue guarded by a mutex to Update,
 * which sends them on. Pause and return are measured with the wall clock, and OnReturned reacts
 * only after the start-up has finished.
 */
#include "app/App.h"

#include "app/BuildSetting.h"
#include "app/SlackLogger.h"
#include "app/User.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/scene/Application.h"
#include "foundation/Host.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/kits/Kits.h"
#include "services/tracking/SessionTimeTracker.h"

namespace Quillfen::Core {
namespace {

// These names are the storage keys, so renaming one makes the value saved under the old name
// unreachable.
constexpr std::string_view LanguageKey = "qa_l";
constexpr std::string_view LanguageChangedKey = "qa_cl";
constexpr int FrameRate = 60;

/// A shorter absence is not a new visit.
constexpr double ReactivationSeconds = 5.0;
constexpr double PauseAdSeconds = 90.0;
constexpr std::string_view PauseAdPlacement = "paused";

}  // namespace

SystemLanguage App::Language() {
    // Unknown marks a cache that has not been filled, so the settings are read on first use and
    // the cached value answers later calls.
    if (_language == SystemLanguage::Unknown) {
        const int stored = Settings::GetInt(LanguageKey, Enum::ToInt(DEFAULT_LAN));
        // The check comes before the cast: a stored -1, or a number above Unknown, gives
        // DEFAULT_LAN.
        const bool isDefined = stored >= 0 && stored <= Enum::ToInt(SystemLanguage::Unknown);
        _language = isDefined ? static_cast<SystemLanguage>(stored) : DEFAULT_LAN;
    }
    return _language;
}

void App::SetLanguage(SystemLanguage language) {
    // A language equal to the cached one writes nothing and does not raise the changed flag.
    if (language != _language) {
        _language = language;
        Settings::SetInt(LanguageKey, Enum::ToInt(language));
        SetIsChangedLanguage(true);
    }
}

bool App::IsChangedLanguage() {
    return Settings::GetInt(LanguageChangedKey) == 1;
}

void App::SetIsChangedLanguage(bool changed) {
    Settings::SetInt(LanguageChangedKey, changed ? 1 : 0);
}

Event<>& App::OnChangedRemoteConfig() {
    static Event<> event;
    return event;
}

const std::string& App::AppFootTail() {
    return Application::Info().version;
}

RoutineHandle App::Coroutine(Routine routine) {
    return Host::StartRoutine(std::move(routine));
}

// The old routine is stopped before the new one starts, so the two do not overlap. An empty
// routine leaves the handle empty.
void App::SwapCoroutine(RoutineHandle& handle, Routine routine) {
    ReleaseCoroutine(handle);
    if (routine) {
        handle = Coroutine(std::move(routine));
    }
}

void App::ReleaseCoroutine(RoutineHandle& handle) {
    // The exchange empties the caller's handle before Stop runs, so the handle no longer refers to
    // the routine while it is being stopped.
    std::exchange(handle, {}).Stop();
}

void App::SetResolution(ResolutionType type) {
    switch (type) {
        case ResolutionType::Native: return SetResolutionNactive();
        case ResolutionType::_900: return SetResolution(900);
        case ResolutionType::_1080: return SetResolution(1080);
        default: return SetResolution(720);
    }
}

void App::SetResolution(int resShort) {
    const glm::ivec2 display = Screen::DisplaySize();
    const int shortSide = std::min(display.x, display.y);
    // A display size of 0 also ends here, which keeps the division below from dividing by zero.
    // For a 1080 x 2340 display and resShort 720, the other branch gives 720 x 1560.
    if (shortSide < resShort || resShort <= 0) {
        SetResolutionNactive();
    } else {
        // In integers, so that a ratio which a float cannot hold does not cost a pixel.
        Screen::SetResolution(display.x * resShort / shortSide, display.y * resShort / shortSide);
    }
}

void App::SetResolutionNactive() {
    Screen::SetResolution(Screen::DisplaySize().x, Screen::DisplaySize().y);
}

void App::RegistDontDestroy() {
    singleton->GetNode().SetActive(true);
    singleton->GetNode().KeepAcrossScenes();
}

void App::OnCreate() {
    User::Init();
    // IS_DEV has to be asked first: it loads the asset, and IS_ON_DEBUGLOG_AT_RELEASEMODE answers
    // false until that has happened.
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        Log::SetMinimumLevel(Log::Level::Error);
    }
    Application::SetTargetFrameRate(FrameRate);
    // A second App, for instance from loading the first scene again, removes itself and leaves the
    // first as singleton and routine host.
    if (singleton) {
        SetEnabled(false);
        GetNode().Destroy();
    } else {
        singleton = this;
        Host::SetRoutineHost(this);
        Host::SetDev(BuildSetting::IS_DEV());
    }
    InitErrorSender();
}

void App::Start() {
    StartRoutine(Co_Start());
}

void App::OnDestroy() {
    if (_logListener) {
        // The listener captures this, so it must be gone before the object is.
        Log::RemoveListener(*_logListener);
    }
}

void App::InitErrorSender() {
    if (BuildSetting::IS_DEV()) {
        SlackLogger::Init();
    }
    _logListener = Log::AddListener([this](const Log::Line& line) { LogMessageReceiver(line); });
}

void App::LogMessageReceiver(const Log::Line& line) {
    if (line.level < Log::Level::Error) {
        return;
    }
    Failure failure{std::string(line.text), fmt::format("\n  at {} ({}:{})", line.site.function_name(),
                                                        line.site.file_name(), line.site.line())};
    // The text is joined here, before the move below empties the failure.
    Kits::Current().crashReporter->Log(failure.condition + failure.stackTrace);
    if (BuildSetting::IS_DEV()) {
        const std::scoped_lock lock(_failuresMutex);
        _failuresToReport.push_back(std::move(failure));
    }
}

void App::Update() {
    std::vector<Failure> failures;
    {
        const std::scoped_lock lock(_failuresMutex);
        // Swapping keeps the lock short and sends outside it. If Send logged an error while the
        // lock was held, LogMessageReceiver would try to take the same mutex again on this thread.
        failures.swap(_failuresToReport);
    }
    for (const Failure& failure : failures) {
        SlackLogger::Send(failure.condition, failure.stackTrace);
    }
}

void App::OnPause(bool paused) {
    Log::Info("[Quillfen.App.OnApplicationPause] Begin. pause: {}", paused);
    if (paused) {
        SessionTimeTracker::Pause();
        _pausedTime = DateTime::Now();
    } else {
        SessionTimeTracker::Resume();
        OnReturned();
    }
    Log::Info("[Quillfen.App.OnApplicationPause] End. pause: {}", paused);
}

void App::OnReturned() const {
    const double secondsAway = (DateTime::Now() - _pausedTime).TotalSeconds();
    // Exactly 5 seconds still counts as no absence. After 60 seconds the social kit is told, but
    // an ad needs more than 90.
    if (secondsAway <= ReactivationSeconds || !_isInitialized) {
        return;
    }
    if (ISocialKit& social = *Kits::Current().social; social.IsInitialized()) {
        social.ActivateApp();
    }
    if (AdManager::EnablePauseAd && secondsAway > PauseAdSeconds) {
        AnalyticsSender::AdsInterstitialEvent().Prompt(PauseAdPlacement);
        AdManager::ShowInterstitialByCondition({}, PauseAdPlacement);
    }
}

void App::OnQuit() {
    SessionTimeTracker::Quit();
}

}  // namespace Quillfen::Core
