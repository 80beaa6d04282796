/*
 * Starts analytics and keeps what its parts share: the settings asset, the marks of events sent
 * once, and the user properties. The family accessors call `Init()`, which loads the settings,
 * sets up each family's handlers and then starts the game analytics kit; once it has finished,
 * later calls return at once. User properties live in one map per type until an append method
 * copies them into an event.
 */
#include "services/analytics/AnalyticsSender.h"

#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "foundation/Quillfen.h"
#include "services/analytics/AdjustEventSettings.h"
#include "services/kits/Kits.h"

namespace Quillfen::Core::AnalyticsV2 {
namespace {

constexpr std::string_view FirstVersionKey = "C_V";

}  // namespace

void AnalyticsSender::Init() {
    if (_isInited) {
        return;
    }
    // Has to come before the families: `StageEventDelegator::TryAddFunnel()` reads the settings
    // and would otherwise see the defaults.
    LoadSettings();
    std::apply([](auto&... family) { ((family.Release(), family.Init()), ...); }, _delegators);

    IGameAnalyticsKit& gameAnalytics = *Kits::Current().gameAnalytics;
    // GameAnalytics expects its build to be configured before it is initialised, so keep this
    // order.
    gameAnalytics.SetBuild(Application::Info().version);
    gameAnalytics.Initialize();
    gameAnalytics.SubscribeToImpressions();
    SendFirstOpenEvent();
    ReportCustomDimension();
    // Set last, so nothing called above may use a family accessor: that would enter `Init()` again
    // and start it over.
    _isInited = true;
}

/// A player is new for as long as he plays the version that he began with.
void AnalyticsSender::ReportCustomDimension() {
    const std::string& version = Application::Info().version;
    // On the first run nothing is stored, so the default equals the current version and the player
    // is new. With 1.2 stored and 1.3 running he is old, and the stored 1.2 is left alone;
    // overwriting it would make him new again at the next start.
    const bool isNew = Engine::Settings::GetString(FirstVersionKey, version) == version;
    Kits::Current().gameAnalytics->SetCustomDimension01(isNew ? "NEW" : "OLD");
    if (isNew) {
        Engine::Settings::SetString(FirstVersionKey, version);
    }
}

void AnalyticsSender::LoadSettings() {
    if (_settings) {
        Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");
        return;
    }
    // A failed load leaves the pointer null, so the next call tries again and `Settings()` returns
    // the defaults meanwhile.
    _settings = Resources::Load<AnalyticsV2Settings>(AnalyticsV2Settings::ResourcePath);
    if (_settings) {
        Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
    } else {
        Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
    }
}

const AnalyticsV2Settings& AnalyticsSender::Settings() {
    static const AnalyticsV2Settings defaults;
    return _settings ? *_settings : defaults;
}

void AnalyticsSender::SendFirstOpenEvent() {
    const std::string token =
        AdjustEventSettings::Instance().TryGetFirstOpenEventToken(EFirstOpenStyle::App).value_or("");
    if (!token.empty() && !IsSendedEvent(token)) {
        // The token itself is the key of the mark, so a changed token counts as unsent. Marking
        // comes before sending, so a failure while sending does not lead to a second attempt.
        SetSendedEvent(token);
        DebugLogger::Log("AnalyticsSender", "SendFirstOpenEvent", "token: " + token);
        Kits::Current().attribution->TrackEvent(token);
    }
}

void AnalyticsSender::OnApplicationPause(bool pauseStatus, std::string_view placement) {
    Kits::Current().gameAnalytics->SetTimerPaused(placement, pauseStatus);
}

bool AnalyticsSender::IsSendedEvent(std::string_view eventName) {
    // The name is used as the key with no prefix, so it must differ from other keys in the
    // settings, such as `FirstVersionKey`.
    return Engine::Settings::GetInt(eventName) == 1;
}

void AnalyticsSender::SetSendedEvent(std::string_view eventName) {
    Engine::Settings::SetInt(eventName, 1);
}

void AnalyticsSender::TryAppendUserPropertiesToFBParam(EventParameters& parameters) {
    // Appends without looking for equal names: a key that is both a text and an integer ends up in
    // the list twice.
    const auto append = [&parameters](const auto& properties) {
        for (const auto& [name, value] : properties) {
            parameters.emplace_back(name, value);
        }
    };
    append(_userPropertySet_String);
    append(_userPropertySet_Long);
    append(_userPropertySet_Double);
}

void AnalyticsSender::TryAppendUserPropertiesTo(OrderedMap<std::string, std::string>& fields) {
    // The order of the loops sets the precedence, since a later `Set()` replaces an earlier one.
    // It also replaces a field of the same name that the caller had already filled in.
    for (const auto& [name, value] : _userPropertySet_Double) {
        fields.Set(name, Strings::General(value));
    }
    for (const auto& [name, value] : _userPropertySet_Long) {
        fields.Set(name, std::to_string(value));
    }
    for (const auto& [name, value] : _userPropertySet_String) {
        fields.Set(name, value);
    }
}

}  // namespace Quillfen::Core::AnalyticsV2
