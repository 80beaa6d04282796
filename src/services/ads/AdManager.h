#pragma once

#include <memory>
#include <string_view>

#include "engine/core/DateTime.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Ads {

namespace Adapter {
class IAdapter;
}

/// The one way to advertisements. It decides whether an interstitial may be shown, and hands results to their callers
/// in its own `Update`, never from inside the mediation. A new request of a kind takes the place of a pending one.
/// Before `Init` nothing is ready and every show fails at once.
class AdManager : public Component {
public:
    /// How a rewarded video ended. Only `REWARED` earns the reward.
    enum class Code {
        NONE,
        REWARED,
        SUCCESS,  ///< Closed before the reward.
        FAIL,     ///< Rewarded videos are not set up.
        CANCEL,
        LOAD_FAIL,  ///< None was ready, or it could not be displayed.
        TIME_OUT,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Code, NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT)

    enum class BannerPosiiton { TOP, BOTTOM };

    static constexpr float DefaultTimeOut = 5.0f;

    static inline Ref<AdManager> singleton;
    /// Whether coming back from a long pause may show an interstitial.
    static inline bool EnablePauseAd = false;

    AdManager();
    ~AdManager() override;

    /// Answers before it returns; the mediation finishes starting later.
    static void Init(const Callback<>& doneCallback = {});
    static bool Enable() { return _enable; }

    static bool IsRewardedAdReady();
    static void ShowRewardedVideo(Callback<Code> callback, std::string_view placement, bool waitUntilLoaded = true,
                                  float timeOut = DefaultTimeOut);

    static bool IsInterstitialReady();
    static void LoadInterstitial();
    /// Ends the pending request with false.
    static void CancelInterstitial();
    /// Forgets the pending request without an answer.
    static void HideInterstitial();
    /// Answers whether one was shown. It waits `DefaultTimeOut` for a load, whatever `timeOut` says.
    static void ShowInterstitial(Callback<bool> callback, std::string_view interstitialPlacement,
                                 bool waitUntilLoaded = true, float timeOut = DefaultTimeOut);
    /// Shows one if `CheckInterstitial` allows it, and answers either way.
    static void ShowInterstitialByCondition(Callback<> callback, std::string_view placement);

    /// The rules of the remote configuration. Each check that gets as far as the window counts in it, refused or not.
    static bool CheckInterstitial(int stage);
    /// No interstitial has ever passed the interval rule on this device.
    static bool IsFirstInterstitial();
    static void SetToNotFirstInterstitial();
    static bool IsIntervalOver();
    static int CurrentAdCounter() { return _adCounter; }
    /// When the present window opened.
    static DateTime PrevTime() { return _prvTime; }

    static void LoadBanner(BannerPosiiton position);
    static void ShowBanner();
    static void HideBanner();
    static bool IsVisibleBanner() { return _isVisibleBanner; }

    static bool IsMRECReady();
    static void ShowMREC();
    static void HideMREC();

private:
    void OnCreate() override;
    void Update() override;
    void OnPause(bool paused) override;

    static void _Init();
    /// Null before `Init`.
    static Adapter::IAdapter* CurrentAdapter();
    static bool IsWithinAllowance();
    static void InvokeCallback_ShowRewardedVideo(Code code);
    static void InvokeCallback_Interstitial(bool result);

    static inline bool _enable = false;
    static inline bool _isVisibleBanner = false;
    static inline DateTime _prvTime;
    static inline int _adCounter = 0;

    // Who waits for each kind of show, and the result that waits for the next `Update`.
    static inline Callback<Code> _callback_RV;
    static inline std::optional<Code> _callbackResult_RV;
    static inline Callback<bool> _callback_IS;
    static inline std::optional<bool> _callbackResult_IS;

    std::unique_ptr<Adapter::IAdapter> _adapter;
};

}  // namespace Quillfen::Ads
