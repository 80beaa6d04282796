/*
 * Routes ad requests from the game to one mediation adapter and brings the answers back. Init
 * creates a node that outlives scenes and owns the adapter. A show stores the caller's callback in
 * a static slot, the adapter's answer lands in a second slot, and the next Update empties both and
 * calls back. Interstitials shown by condition first pass a chain of remotely configured rules:
 * switched on, stage, interval and allowance per time window. Banner visibility is tracked here,
 * so repeated show or hide calls do not reach the adapter.
 */
#include "services/ads/AdManager.h"

#include "app/BuildSetting.h"
#include "app/User.h"
#include "data/statics/RemoteConfig.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "services/ads/ApplovinAdapter.h"
#include "services/ads/EInterstitialAdsFunnel.h"
#include "services/kits/Kits.h"

namespace Quillfen::Ads {
namespace {

using enum EInterstitialAdsFunnel;

// Only the key's presence is read, not its number. Renaming it would make every device count as
// new to interstitials and skip the interval rule once more.
constexpr std::string_view HadInterstitialKey = "qf_am_is_ifi";
constexpr std::string_view DefaultPlacement = "levelend";
// Floor for the configured interval: a remote value of 3 still means 5 seconds, while 30 is used
// as it stands.
constexpr int MinIntervalSeconds = 5;

std::string_view ToText(bool flag) {
    return flag ? "True" : "False";
}

/// Without all of its rows there is no telling how often is too often.
bool HasInterstitialRules() {
    // Stops at the first empty row, so the warning names one key even when several are missing.
    // IS_ON is absent here; CheckInterstitial reads it beforehand.
    for (const std::string_view key :
         {RemoteConfig::IS_START_LV, RemoteConfig::IS_INTERVAL, RemoteConfig::IS_N_SECSHOW}) {
        if (StringExtension::RemoteConfigToString(key).empty()) {
            Log::Warning("[Quillfen.AdManager.CheckInterstitial] {} is not configured.", key);
            return false;
        }
    }
    return true;
}

}  // namespace

// Constructor and destructor are defined here rather than in the header, where IAdapter is only
// declared: destroying the unique_ptr needs the complete type.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::Init(const Callback<>& doneCallback) {
    Log::Info("[Quillfen.Admanager.Init] Begin");
    // A repeated Init builds nothing but still answers its caller.
    if (singleton) {
        Log::Info("[Quillfen.Admanager.Init] Stop. already inited");
    } else {
        _Init();
    }
    doneCallback();
}

void AdManager::_Init() {
    Log::Info("[Quillfen.Admanager._Init] Begin.");
    singleton = Node::Create("AdManager").Add<AdManager>();
    singleton->_adapter = std::make_unique<Adapter::ApplovinAdapter>();
    const std::string& store = BuildSetting::singleton()._storePageAddress;
    Kits::Current().headerBidding->SetStorePage(store.empty() ? store
                                                              : store + "?id=" + Application::Info().identifier);
    // Turns true only once the singleton and its adapter exist. LoadBanner and ShowBanner rely on
    // that order, as they test this flag and not the adapter.
    _enable = true;
    singleton->_adapter->Init();
    singleton->GetNode().KeepAcrossScenes();
    Log::Info("[Quillfen.Admanager._Init] End.");
}

Adapter::IAdapter* AdManager::CurrentAdapter() {
    return singleton ? singleton->_adapter.get() : nullptr;
}

void AdManager::OnCreate() {
    // An empty singleton does not count as a rival, so an instance created before _Init has
    // assigned the reference survives.
    if (singleton && singleton != this) {
        GetNode().Destroy();
    }
}

// Everything is cleared before a caller is answered, because it may ask for the next show from inside its callback.
void AdManager::Update() {
    if (const std::optional<Code> code = std::exchange(_callbackResult_RV, std::nullopt)) {
        InvokeCallback_ShowRewardedVideo(*code);
    }
    if (const std::optional<bool> wasShown = std::exchange(_callbackResult_IS, std::nullopt)) {
        InvokeCallback_Interstitial(*wasShown);
    }
}

void AdManager::InvokeCallback_ShowRewardedVideo(Code code) {
    Log::Info("[Quillfen.Admanager.InvokeCallback_ShowRewardedVideo] BEGIN | code: {}", code);
    std::exchange(_callback_RV, nullptr)(code);
    Log::Info("[Quillfen.Admanager.InvokeCallback_ShowRewardedVideo] PROC | code: {},  proc 3", code);
}

void AdManager::InvokeCallback_Interstitial(bool result) {
    std::exchange(_callback_IS, nullptr)(result);
}

void AdManager::OnPause(bool paused) {
    // The component exists for a moment before _Init gives it an adapter, hence the test.
    if (_adapter) {
        _adapter->OnApplicationPause(paused);
    }
}

bool AdManager::IsRewardedAdReady() {
    return CurrentAdapter() != nullptr && _enable && CurrentAdapter()->IsRewardedVideoReady();
}

void AdManager::ShowRewardedVideo(Callback<Code> callback, std::string_view placement, bool waitUntilLoaded,
                                  float timeOut) {
    Log::Info("[Quillfen.Admanager.ShowRewardedVideo] BEGIN | placement: {}", placement);
    // This refusal is answered inside the call itself, without passing through Update, so a caller
    // must be ready for its callback before it asks.
    if (CurrentAdapter() == nullptr || !_enable) {
        Log::Info("[Quillfen.Admanager.ShowRewardedVideo] STOP | placement: {}, {}", placement,
                  CurrentAdapter() == nullptr ? "error singleton" : "false == enable");
        callback(Code::FAIL);
        return;
    }
    _callback_RV = std::move(callback);
    // The lambda captures nothing and just fills the static slot. Should two codes arrive before
    // the next Update, the later one replaces the earlier.
    CurrentAdapter()->ShowRewardedVideo([](Code code) { _callbackResult_RV = code; }, placement, waitUntilLoaded,
                                        timeOut);
    Log::Info("[Quillfen.Admanager.ShowRewardedVideo] END | placement: {}", placement);
}

bool AdManager::IsInterstitialReady() {
    return CurrentAdapter() != nullptr && CurrentAdapter()->IsInterstitialReady();
}

void AdManager::LoadInterstitial() {
    if (Adapter::IAdapter* adapter = CurrentAdapter()) {
        adapter->LoadInterstitial();
    }
}

void AdManager::CancelInterstitial() {
    if (Adapter::IAdapter* adapter = CurrentAdapter()) {
        adapter->CancelInterstitial();
    }
}

void AdManager::HideInterstitial() {
    if (Adapter::IAdapter* adapter = CurrentAdapter()) {
        adapter->HideInterstitial();
    }
}

void AdManager::ShowInterstitial(Callback<bool> callback, std::string_view interstitialPlacement, bool waitUntilLoaded,
                                 float /*timeOut*/) {
    if (CurrentAdapter() == nullptr || !_enable) {
        callback(false);
        return;
    }
    _callback_IS = std::move(callback);
    CurrentAdapter()->ShowInterstitial([](bool wasShown) { _callbackResult_IS = wasShown; }, interstitialPlacement,
                                       waitUntilLoaded, DefaultTimeOut);
}

void AdManager::ShowInterstitialByCondition(Callback<> callback, std::string_view placement) {
    SendFunnelStep(ADFN_ISC_S);
    if (!_enable) {
        callback();
        return;
    }
    SendFunnelStep(ADFN_ISC_1_CHECK);
    if (!CheckInterstitial(User::Stage())) {
        // A refused check still prepares for later ones by requesting a load when no interstitial
        // is ready. The caller does not wait for it.
        if (!IsInterstitialReady()) {
            LoadInterstitial();
        }
        callback();
        return;
    }

    // Copied into a string, because the view handed in may be gone when onOver runs in a later
    // Update.
    const std::string name(placement.empty() ? DefaultPlacement : placement);
    AnalyticsSender::AdsInterstitialEvent().Start(name);
    SendFunnelStep(ADFN_ISC_6_TRY);
    // Both branches end in the same callback, so the caller learns that the attempt is over but
    // not whether an ad appeared; only analytics records that.
    const auto onOver = [callback = std::move(callback), name](bool wasShown) {
        if (wasShown) {
            SendFunnelStep(ADFN_ISC_E);
            AnalyticsSender::AdsInterstitialEvent().Show(name);
        } else {
            AnalyticsSender::AdsInterstitialEvent().FailedToShow(name, {});
        }
        callback();
    };
    ShowInterstitial(onOver, name);
}

// The first rule that fails ends the check, so the last funnel step sent tells how far it got. The
// window test changes the count and therefore comes last: a check refused for its stage or
// interval uses up no allowance.
bool AdManager::CheckInterstitial(int stage) {
    SendFunnelStep(ADFN_ISC_2_ON);
    if (StringExtension::RemoteConfigToInt(RemoteConfig::IS_ON) == 0) {
        Log::Info("[Quillfen.AdManager.CheckInterstitial] Is turned off.");
        return false;
    }
    if (!HasInterstitialRules()) {
        return false;
    }

    SendFunnelStep(ADFN_ISC_3_LV);
    if (stage < StringExtension::RemoteConfigToInt(RemoteConfig::IS_START_LV)) {
        Log::Info("[Quillfen.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: {}",
                  User::Stage());
        return false;
    }

    SendFunnelStep(ADFN_ISC_4_INTER);
    // The first interstitial on a device skips the interval test. The mark is set before the
    // window is consulted, so it records that this rule was passed, not that an ad appeared.
    if (IsFirstInterstitial()) {
        SetToNotFirstInterstitial();
    } else if (!IsIntervalOver()) {
        return false;
    }

    SendFunnelStep(ADFN_ISC_5_N_N);
    return IsWithinAllowance();
}

/// A window lets through the check that opens it and its allowance of further ones.
bool AdManager::IsWithinAllowance() {
    const std::vector<std::string_view> rule =
        Strings::Split(StringExtension::RemoteConfigToString(RemoteConfig::IS_N_SECSHOW), ';');
    if (rule.size() < 2) {
        Log::Warning("[Quillfen.AdManager.CheckInterstitial] {} is not \"seconds;count\".", RemoteConfig::IS_N_SECSHOW);
        return false;
    }
    // Text that is not a number becomes 0. An allowance of 0 lets only the opening check of a
    // window through.
    const int windowSeconds = Strings::Parse<int>(rule[0]).value_or(0);
    const int allowance = Strings::Parse<int>(rule[1]).value_or(0);

    // With "60;2", a check more than 60 seconds after the window opened starts a new window and
    // passes. The next two inside it pass on counts 0 and 1, and the one after finds 2 and is
    // refused. At exactly 60 seconds the old window still holds.
    if (const DateTime now = DateTime::Now(); (now - _prvTime).TotalSeconds() > windowSeconds) {
        _prvTime = now;
        _adCounter = 0;
        return true;
    }
    if (_adCounter++ < allowance) {
        return true;
    }
    Log::Info("[Quillfen.AdManager.CheckInterstitial] More than {} impressions were called per {} seconds.", allowance,
              windowSeconds);
    return false;
}

bool AdManager::IsFirstInterstitial() {
    return !Settings::Has(HadInterstitialKey);
}

void AdManager::SetToNotFirstInterstitial() {
    Settings::SetInt(HadInterstitialKey, 1);
}

bool AdManager::IsIntervalOver() {
    const double seconds = (DateTime::Now() - User::LastAdTime()).TotalSeconds();
    const int interval = StringExtension::RemoteConfigToInt(RemoteConfig::IS_INTERVAL);
    // Elapsed time equal to the limit passes: with an interval of 30, 12 seconds is refused and 30
    // is allowed.
    if (seconds < std::max(MinIntervalSeconds, interval)) {
        Log::Info("[Quillfen.AdManager.IsIntervalOver] During cooldown. timeSec: {},  interval: {}",
                  Strings::General(seconds), interval);
        return false;
    }
    Log::Info("[Quillfen.AdManager.IsIntervalOver] interval is over. timesec: {},  interval: {}",
              Strings::General(seconds), interval);
    return true;
}

void AdManager::LoadBanner(BannerPosiiton position) {
    if (_enable) {
        CurrentAdapter()->LoadBanner(position);
    }
}

void AdManager::ShowBanner() {
    Log::Info("[QF.AdManager.ShowBanner] BEGIN");
    // A banner already marked visible is not requested again until HideBanner has cleared the
    // mark.
    if (!_enable || _isVisibleBanner) {
        Log::Info("[QF.AdManager.ShowBanner] STOP | enable: {},  IsVisibleBanner: {}", ToText(_enable),
                  ToText(_isVisibleBanner));
        return;
    }
    _isVisibleBanner = true;
    CurrentAdapter()->ShowBanner();
    Log::Info("[QF.AdManager.ShowBanner] END");
}

void AdManager::HideBanner() {
    Log::Info("[QF.AdManager.HideBanner] BEGIN");
    // ShowBanner sets this flag only after its enable test, so a true value also implies that
    // _Init had created an adapter. That is why no null test follows.
    if (!_isVisibleBanner) {
        Log::Info("[QF.AdManager.HideBanner] STOP | false == IsVisibleBanner");
        return;
    }
    _isVisibleBanner = false;
    CurrentAdapter()->HideBanner();
    Log::Info("[QF.AdManager.HideBanner] END");
}

bool AdManager::IsMRECReady() {
    return CurrentAdapter() != nullptr && CurrentAdapter()->IsMRECReady();
}

void AdManager::ShowMREC() {
    // Unlike banners, MREC calls keep no visible flag here, so repeated ones go on to the adapter.
    if (Adapter::IAdapter* adapter = CurrentAdapter()) {
        adapter->ShowMREC();
    }
}

void AdManager::HideMREC() {
    if (Adapter::IAdapter* adapter = CurrentAdapter()) {
        adapter->HideMREC();
    }
}

}  // namespace Quillfen::Ads
