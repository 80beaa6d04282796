/*
 * Keeps the shared profile in memory between one load and the occasional save. Readers go through
 * `Data`, which loads on first use, and writers through `Edit`, which also sets the flag that
 * `Save` looks at. The big coins have their own file but share that flag, so one `Save` covers
 * both. Lists indexed by id are reached through helpers that check the range.
 */
#include "app/User.h"

#include "app/RecordJson.h"
#include "app/UserBigCoin.h"
#include "data/save/FileSaveUtil.h"

namespace Quillfen::Core {
namespace {

constexpr std::string_view FileName = "UserData";

/// "12/18/2026 3:04:05 PM"
std::string NowText() {
    const DateTime::Parts now = DateTime::Now().ToParts();
    // Adding 11 before the remainder maps 0 to 12, 12 to 12 and 13 to 1, as a 12-hour clock needs.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", now.month, now.day, now.year, (now.hour + 11) % 12 + 1, now.minute,
                       now.second, now.hour < 12 ? "AM" : "PM");
}

template <class T>
bool Has(const std::vector<T>& values, int id) {
    return id >= 0 && id < std::ssize(values);
}

template <class T>
T ValueAt(const std::vector<T>& values, int id) {
    return Has(values, id) ? values[id] : T();
}

// Grows the list when needed and never shrinks it: id 105 in a list of 101 makes it 106 long, with
// zeros or false in between. A negative id is ignored.
template <class T>
void StoreAt(std::vector<T>& values, int id, T value) {
    if (id >= 0) {
        values.resize(std::max(values.size(), static_cast<std::size_t>(id) + 1));
        values[id] = value;
    }
}

}  // namespace

std::optional<User::UserData> User::_data;

User::UserData User::UserData::LoadFromLocal() {
    const std::optional<std::string> text = FileSaveUtil::TryLoad(FileName);
    // Decides whether the new profile may be written over the stored one. Without any text from
    // `TryLoad` it stays in memory for now; an empty text is replaced at once; a text that cannot
    // be read is replaced only if `SetAside` returns true.
    bool mayReplaceFile = text.has_value();
    if (text && !text->empty()) {
        try {
            UserData stored = RecordJson::Read<UserData>(*text);
            // A list missing from the file keeps its default of 11 zeros, so this is for a file
            // that holds an empty one. All three lists are reset together to keep their lengths
            // equal.
            if (stored.banner_total_cnt.empty()) {
                stored.banner_total_cnt = stored.banner_daily_cnt = stored.banner_daily_time =
                    std::vector<int>(BANNER_ID_MAX + 1);
            }
            return stored;
        } catch (const std::exception& failure) {
            mayReplaceFile = FileSaveUtil::SetAside(FileName, failure.what());
        }
    }
    UserData fresh{.createTime = NowText()};
    if (mayReplaceFile) {
        fresh.SaveToLocal();
    }
    return fresh;
}

void User::UserData::SaveToLocal() {
    // Set before writing, so that the file carries the time of this save.
    updateTime = NowText();
    FileSaveUtil::Save(FileName, RecordJson::Write(*this));
}

void User::Init() {
    if (!_data) {
        _data = UserData::LoadFromLocal();
        _lastAdTime = DateTime::Now();
    }
    UserBigCoin::Load();
}

void User::Save() {
    // The flag is set only by `Edit`, which loads the profile first, so `_data` has a value
    // whenever this branch runs.
    if (std::exchange(_dirty, false)) {
        _data->SaveToLocal();
        UserBigCoin::Save();
    }
}

const User::UserData& User::Data() {
    if (!_data) {
        Init();
    }
    return *_data;
}

User::UserData& User::Edit() {
    Data();
    _dirty = true;
    return *_data;
}

DateTime User::LastAdTime() {
    Data();
    return _lastAdTime;
}

void User::SetLastAdTime(DateTime time) {
    Data();
    _lastAdTime = time;
}

// Listeners get the amount after it was raised to 0, and are called even when it is the same as
// before.
void User::SetCoin(int value) {
    Edit().coin = std::max(0, value);
    OnChangedCoinEvent(Coin());
}

void User::SetNoAds(bool value) {
    if (value != NoAds()) {
        Edit().no_ads = value;
        RefreshNoAds();
    }
}

void User::SetIsOnOpenAppAds(bool value) {
    if (value != IsOnOpenAppAds()) {
        Edit().isOnOpenAppAds = value;
    }
}

int User::GetSkinCnt(int skinID) {
    return ValueAt(Data().skin_piece_cnt, skinID);
}

bool User::IsSkinFound(int skinID) {
    return ValueAt(Data().skin_find, skinID);
}

bool User::IsSkinUnlocked(int skinID) {
    return ValueAt(Data().skin_unlock, skinID);
}

void User::IncreaseSkinCnt(int skinID, int val) {
    StoreAt(Edit().skin_piece_cnt, skinID, GetSkinCnt(skinID) + val);
}

void User::SetSkinFound(int skinID) {
    StoreAt(Edit().skin_find, skinID, true);
}

void User::SetSkinUnlocked(int skinID) {
    StoreAt(Edit().skin_unlock, skinID, true);
}

// Covers the ids that the list holds now and does not lengthen it.
void User::SetSkinUnlockedAll() {
    std::vector<bool>& unlocked = Edit().skin_unlock;
    unlocked.assign(unlocked.size(), true);
}

int User::GetBannerCount(int bannerID) {
    return ValueAt(Data().banner_total_cnt, bannerID);
}

// Reading can change the profile. If the stored day is 17 with a count of 4 and today is the 18th,
// the day becomes 18, the count 0, and the profile is marked for saving.
int User::GetDailyBannerCount(int bannerID) {
    if (!Has(Data().banner_total_cnt, bannerID)) {
        return 0;
    }
    const int today = DateTime::Now().ToParts().day;
    if (ValueAt(Data().banner_daily_time, bannerID) != today) {
        StoreAt(Edit().banner_daily_time, bannerID, today);
        StoreAt(Edit().banner_daily_cnt, bannerID, 0);
    }
    return ValueAt(Data().banner_daily_cnt, bannerID);
}

void User::IncreaseBannerCount(int bannerID) {
    if (Has(Data().banner_total_cnt, bannerID)) {
        ++Edit().banner_total_cnt[bannerID];
        // The daily count is read through the getter, so a count left from another day is cleared
        // before 1 is added.
        StoreAt(Edit().banner_daily_cnt, bannerID, GetDailyBannerCount(bannerID) + 1);
    }
}

void UserBigCoin::SetBigCoin(const BigInteger& value) {
    // Has to come before the assignment: the first use loads the profile and the big coins with
    // it, which would overwrite the new value.
    User::Edit();
    _bigCoin = value < 0 ? BigInteger() : value;
    OnChangeBigCoinEvent(_bigCoin);
}

// "125" is built up as 1, 12, 125. An empty text gives 0, and so does one with any other
// character, a minus sign included.
void UserBigCoin::Load() {
    const std::string text = FileSaveUtil::Load(FILENAME_BIGCOIN, USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    _bigCoin = 0;
    // Digit by digit, because the library would take a leading 0 for octal.
    for (const char digit : Strings::Trim(text)) {
        if (digit < '0' || digit > '9') {
            _bigCoin = 0;
            return;
        }
        _bigCoin = _bigCoin * 10 + (digit - '0');
    }
}

void UserBigCoin::Save() {
    FileSaveUtil::Save(FILENAME_BIGCOIN, _bigCoin.str(), USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
}

}  // namespace Quillfen::Core
