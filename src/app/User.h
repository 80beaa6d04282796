#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace Quillfen::Core {

/// The profile that all the studio's games share; this game's own progress is saved elsewhere. It loads on first use.
/// Changes reach its files at the next `Save`. The coins of any size are in `UserBigCoin`.
class User {
public:
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;

    /// The names and the order of the members are those of the file.
    struct UserData {
        /// A profile that is missing or damaged is replaced by a new one, which is saved at once.
        static UserData LoadFromLocal();
        void SaveToLocal();

        int score = 0;
        int last_ranking = 0;
        std::string fb_id;
        int color = -1;
        int skin = -1;
        int item = -1;
        int coin = 0;
        int key = 0;
        int stage = 1;
        int cur_stage = 1;
        int purchaseCount = 0;
        int adimpressionCount = 0;
        int rvimpressionCount = 0;
        int isimpressionCount = 0;
        std::string nick_name;
        std::string country = "US";
        std::string createTime;
        std::string updateTime;
        std::vector<int> banner_total_cnt = std::vector<int>(BANNER_ID_MAX + 1);
        std::vector<int> banner_daily_cnt = std::vector<int>(BANNER_ID_MAX + 1);
        std::vector<int> banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);  ///< The day of the month.
        std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
        std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
        std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
        bool is_country_unlocked = false;
        bool is_reward_shown = false;
        bool no_ads = false;
        int roundCoin = 0;
        bool isOnOpenAppAds = false;

        BOOST_DESCRIBE_CLASS(UserData, (),
                             (score, last_ranking, fb_id, color, skin, item, coin, key, stage, cur_stage, purchaseCount,
                              adimpressionCount, rvimpressionCount, isimpressionCount, nick_name, country, createTime,
                              updateTime, banner_total_cnt, banner_daily_cnt, banner_daily_time, skin_piece_cnt,
                              skin_unlock, skin_find, is_country_unlocked, is_reward_shown, no_ads, roundCoin,
                              isOnOpenAppAds),
                             (), ())
    };

    static inline Engine::Event<int> OnChangedCoinEvent;
    /// Called when `NoAds` changes.
    static inline Engine::Callback<> RefreshNoAds;

    /// Loads the profile unless it is loaded, and reads the big coins again.
    static void Init();
    static bool IsInitialize() { return _data.has_value(); }
    /// Writes both files, if anything has changed.
    static void Save();

    /// When a full-screen advertisement last closed, or else when the profile was loaded. Not saved.
    static Engine::DateTime LastAdTime();
    static void SetLastAdTime(Engine::DateTime time);
    /// Not saved.
    static int LastLoseCoin() { return _lastLoseCoin; }
    static void SetLastLoseCoin(int value) { _lastLoseCoin = value; }

    static int Coin() { return Data().coin; }
    static void SetCoin(int value);
    static int RoundCoin() { return Data().roundCoin; }
    static void SetRoundCoin(int value) { Edit().roundCoin = std::max(0, value); }
    static int Key() { return Data().key; }
    static void SetKey(int value) { Edit().key = std::max(0, value); }
    static int Stage() { return Data().stage; }
    static void SetStage(int value) { Edit().stage = value; }
    static int CurStage() { return Data().cur_stage; }
    static void SetCurStage(int value) { Edit().cur_stage = value; }
    static int Score() { return Data().score; }
    static void SetScore(int value) { Edit().score = value; }
    static int LastRanking() { return Data().last_ranking; }
    static void SetLastRanking(int value) { Edit().last_ranking = value; }
    static int Skin() { return Data().skin; }
    static void SetSkin(int value) { Edit().skin = value; }
    static int Item() { return Data().item; }
    static void SetItem(int value) { Edit().item = value; }
    static int Color() { return Data().color; }
    static void SetColor(int value) { Edit().color = value; }
    static int PurchaseCount() { return Data().purchaseCount; }
    static void SetPurchaseCount(int value) { Edit().purchaseCount = value; }
    static int AdImpressionCount() { return Data().adimpressionCount; }
    static void SetAdImpressionCount(int value) { Edit().adimpressionCount = value; }
    static int IsImpressionCount() { return Data().isimpressionCount; }
    static void SetIsImpressionCount(int value) { Edit().isimpressionCount = value; }
    static int RvImpressionCount() { return Data().rvimpressionCount; }
    static void SetRvImpressionCount(int value) { Edit().rvimpressionCount = value; }
    static const std::string& NickName() { return Data().nick_name; }
    static void SetNickName(std::string value) { Edit().nick_name = std::move(value); }
    static const std::string& Country() { return Data().country; }
    static void SetCountry(std::string value) { Edit().country = std::move(value); }
    static const std::string& CLOUD_UID() { return Data().fb_id; }
    static void SetCLOUD_UID(std::string value) { Edit().fb_id = std::move(value); }
    static bool IsCountryUnlocked() { return Data().is_country_unlocked; }
    static void SetIsCountryUnlocked(bool value) { Edit().is_country_unlocked = value; }
    static bool IsRewardShown() { return Data().is_reward_shown; }
    static void SetIsRewardShown(bool value) { Edit().is_reward_shown = value; }
    static bool NoAds() { return Data().no_ads; }
    static void SetNoAds(bool value);
    static bool IsOnOpenAppAds() { return Data().isOnOpenAppAds; }
    static void SetIsOnOpenAppAds(bool value);

    // Skins. An unknown id reads as nothing; writing to one beyond the last makes room for it.
    static int GetSkinCnt(int skinID);
    static bool IsSkinFound(int skinID);
    static bool IsSkinUnlocked(int skinID);
    static void IncreaseSkinCnt(int skinID, int val);
    static void SetSkinFound(int skinID);
    static void SetSkinUnlocked(int skinID);
    static void SetSkinUnlockedAll();

    // How often each banner was shown. An unknown id is ignored.
    static int GetBannerCount(int bannerID);
    static int GetDailyBannerCount(int bannerID);
    static void IncreaseBannerCount(int bannerID);

private:
    friend class UserBigCoin;

    static const UserData& Data();
    /// The data, marked as changed.
    static UserData& Edit();

    static std::optional<UserData> _data;
    static inline bool _dirty = false;
    static inline int _lastLoseCoin = 0;
    static inline Engine::DateTime _lastAdTime;
};

}  // namespace Quillfen::Core
