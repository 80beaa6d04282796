#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/SystemLanguage.h"
#include "engine/core/DateTime.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Core {

struct Attribution;

/// The application object. It stands in the first scene and lives for the whole run: it brings the services up one
/// after another, answers pause and quit, and hosts the routines that belong to no object.
class App : public Component {
public:
    enum class ResolutionType { Native, _720, _900, _1080 };

    static constexpr SystemLanguage DEFAULT_LAN = SystemLanguage::English;

    /// Where the content registers the `IParser` of the design tables.
    static constexpr std::string_view ParserPath = "Quillfen.Statics.Parser";

    static inline Ref<App> singleton;

    /// True once the start-up has brought every service up.
    static bool IsInitialized() { return singleton && singleton->_isInitialized; }
    /// Whether app analytics can take events. Any thread may call these two.
    static bool IsInitedAppAnalytics() { return _isInitedAppAnalytics; }
    static void SetIsInitedAppAnalytics(bool value) { _isInitedAppAnalytics = value; }

    /// The player's choice, kept in the settings; never the system's.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    static bool IsChangedLanguage();
    static void SetIsChangedLanguage(bool changed);

    static Event<>& OnChangedRemoteConfig();
    /// The app's version.
    static const std::string& AppFootTail();

    // Routines that outlive scenes. The application object must exist.

    static RoutineHandle Coroutine(Routine routine);
    static void CancelCoroutine(RoutineHandle handle) { handle.Stop(); }
    /// Stops the routine in `handle` and puts the new one, which may be empty, in its place.
    static void SwapCoroutine(RoutineHandle& handle, Routine routine);
    static void ReleaseCoroutine(RoutineHandle& handle);

    static void SetResolution(ResolutionType type);
    /// Draws with this many pixels along the display's shorter side, unless the display has fewer.
    static void SetResolution(int resShort);
    static void SetResolutionNactive();

    /// Activates the application object and lets it survive scene loads.
    static void RegistDontDestroy();
    static void LoadAppOpenAd();
    static void SetAdvertiserTrackingEnabled(bool enabled);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void InitErrorSender();
    void LogMessageReceiver(const Log::Line& line);
    void OnReturned() const;

    // The start-up, in AppStartUp.cpp.
    Routine Co_Start();
    static void InitSessionManager();
    static void InitAttribution();
    static void OnAttributionChanged(const std::optional<Attribution>& attribution);
    static void InitSocial();
    static void InitPaymentManager();
    static Routine Co_InitStatics();
    static void InitAudioManager();
    static void InitAnalytics();
    static Routine Co_InitAdManager();
    static Routine Co_InitMobileNotification();
    static Routine InitAppAnalytics();
    static void GuardVersion();
    static Routine Co_SendPlayTime();

    static inline SystemLanguage _language = SystemLanguage::Unknown;  ///< Unknown until it is read.
    static inline bool _initSocial = false;
    static inline std::atomic<bool> _isInitedAppAnalytics = false;

    bool _isInitialized = false;
    DateTime _pausedTime;
    std::optional<Log::ListenerId> _logListener;

    struct Failure {
        std::string condition;
        std::string stackTrace;
    };
    /// Any thread may log an error, but only the main one may report it.
    std::mutex _failuresMutex;
    std::vector<Failure> _failuresToReport;
};

}  // namespace Quillfen::Core
