#pragma once

#include <string>
#include <string_view>

#include "foundation/Quillfen.h"

namespace Quillfen::Ads {

/// The names are the placements that analytics sees.
enum class ERewardedPlacement { Unknown, IngameRV, GoldRV, GemRV, SoulStoneRV };
BOOST_DESCRIBE_ENUM(ERewardedPlacement, Unknown, IngameRV, GoldRV, GemRV, SoulStoneRV)

enum class EInterstitialPlacement { Unknown };
BOOST_DESCRIBE_ENUM(EInterstitialPlacement, Unknown)

enum class EBannerPosition { Top, Bottom };

/// How the game asks for advertisements: `AdsHelper::RewardedVideo::Show(ERewardedPlacement::GoldRV, ...)`.
namespace AdsHelper {

class RewardedVideo {
public:
    static constexpr std::string_view KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";

    static bool IsAdReady();
    /// Answers true when the reward was earned. Waits up to five seconds for a video to load.
    static void Show(ERewardedPlacement placement, Callback<bool> doneCallback);
    /// `extInfo` is appended to the placement's name.
    static void ShowWithExt(ERewardedPlacement placement, std::string_view extInfo, Callback<bool> doneCallback);

    /// Grants the reward without a video. Only developer builds heed it.
    static bool IsOnSkippedCheat();
    static void SetIsOnSkippedCheat(bool skipped);

private:
    static void _ShowRewardedVideo(const std::string& placement, Callback<bool> doneCallback);
};

class Interstitial {
public:
    static constexpr std::string_view KEY_IS_SKIPPED_CHEAT = "ah_is_sk";

    static bool IsAdReady();
    /// Shows one if the rules allow it. Answers once, shown or not, within thirty seconds.
    static void Show(EInterstitialPlacement placement, Callback<> doneCallback);
    /// The same, with the chance in percent that the remote configuration gives under `probKey`.
    static void ShowWithProb(EInterstitialPlacement placement, std::string_view probKey, Callback<> doneCallback);

    static bool HasNoAds();
    static void SetHasNoAds(bool noAds);
    /// Only developer builds heed it.
    static bool IsOnSkippedCheat();
    static void SetIsOnSkippedCheat(bool skipped);

private:
    static void _ShowInterstitial(const std::string& placement, Callback<> doneCallback);
    static Routine Co_TimeOut();

    static inline Callback<> _doneCallback;
    static inline RoutineHandle _coTimeOut;
};

class Banner {
public:
    /// Only the first call counts; `Show` needs it.
    static void Load(EBannerPosition bannerPosition);
    static void Show();
    static void Hide();

    static bool IsLoaded() { return _isLoaded; }
    static bool IsVisibled() { return _isVisibled; }
    static EBannerPosition BannerPositionEnum() { return _position; }

private:
    static inline bool _isLoaded = false;
    static inline bool _isVisibled = false;
    static inline EBannerPosition _position = EBannerPosition::Bottom;
};

}  // namespace AdsHelper
}  // namespace Quillfen::Ads
