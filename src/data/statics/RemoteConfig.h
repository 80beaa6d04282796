/*
 * Declares the rows of the tuning table, the keys that name them and the readers that turn a row's
 * text into a number. A caller passes a key constant to the reader of the type it wants, which
 * finds the row and parses its text on that call. Nothing checks that key and reader fit together,
 * so the caller has to know which kind of value a key holds.
 */
#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// A tuning value, as text. They ship with the other tables; nothing is fetched.
struct RemoteConfig : Data {
    // The row carries no type of its own; the same text can be read as an int, a float or plain
    // text.
    std::string value;

    // The keys of the rows.
    static constexpr std::string_view IS_ON = "IS_ON";
    // The string, not the constant's name, is what a lookup compares. If a row's key changes, the
    // string here must change too, or the readers return 0 without an error line.
    static constexpr std::string_view IS_START_LV = "IS_START_LV";
    static constexpr std::string_view IS_N_SECSHOW = "IS_N_SECSHOW";
    static constexpr std::string_view IS_INTERVAL = "IS_INTERVAL";
    static constexpr std::string_view IS_DATA_RESET = "IS_DATA_RESET";
    static constexpr std::string_view Player_Init_AtkSpd = "Player_Init_AtkSpd";
    static constexpr std::string_view Enemy_AngryDurationTime = "Enemy_AngryDurationTime";
    static constexpr std::string_view Enemy_WanderCycleTime = "Enemy_WanderCycleTime";
    static constexpr std::string_view Enemy_RetreatDistance = "Enemy_RetreatDistance";
    static constexpr std::string_view Enemy_DeadKnockback = "Enemy_DeadKnockback";
    static constexpr std::string_view Enemy_DeadDisappear_WaitTime = "Enemy_DeadDisappear_WaitTime";
    static constexpr std::string_view SubWeapon_AttackRange = "SubWeapon_AttackRange";
    static constexpr std::string_view FirstChest_OpenTimeSec = "FirstChest_OpenTimeSec";
    static constexpr std::string_view WeaponGachaType = "WeaponGachaType";
    static constexpr std::string_view WeaponGachaCost = "WeaponGachaCost";
    static constexpr std::string_view ChestShop_ChestPriceType_Wooden = "ChestShop_ChestPriceType_Wooden";
    static constexpr std::string_view ChestShop_ChestPriceType_Silver = "ChestShop_ChestPriceType_Silver";
    static constexpr std::string_view ChestShop_ChestPrice_Wooden = "ChestShop_ChestPrice_Wooden";
    static constexpr std::string_view ChestShop_ChestPrice_Silver = "ChestShop_ChestPrice_Silver";
    static constexpr std::string_view MainQuestBossEnemies = "MainQuestBossEnemies";
    static constexpr std::string_view INGAME_RV_GROUP = "INGAME_RV_GROUP";
    static constexpr std::string_view IG_RV_START_WAIT_DURATION = "IG_RV_START_WAIT_DURATION";
    static constexpr std::string_view IG_RV_WAIT_DURATION = "IG_RV_WAIT_DURATION";
    static constexpr std::string_view IG_RV_DURATION = "IG_RV_DURATION";
    static constexpr std::string_view HomePortalCoolTimeSec = "HomePortalCoolTimeSec";
};
// Lists what Boost.Describe reflection can see. A new column has to be named here too; the static
// keys are not columns and stay out.
BOOST_DESCRIBE_STRUCT(RemoteConfig, (Data), (value))

namespace RemoteConfigExtension {
/// Empty, silently, when there is no such row.
std::string_view GetRemoteConfigValue(std::string_view key);
}  // namespace RemoteConfigExtension

/// A tuning value by its key; 0 when it is missing or not such a number.
namespace StringExtension {
std::string_view RemoteConfigToString(std::string_view key);
// A row that really holds 0 looks the same as a missing one. Read the text where the difference
// matters.
int RemoteConfigToInt(std::string_view key);
// For values that may pass 2147483647, the top of a 32-bit int.
std::int64_t RemoteConfigToLong(std::string_view key);
float RemoteConfigToFloat(std::string_view key);
double RemoteConfigToDouble(std::string_view key);
}  // namespace StringExtension

}  // namespace Quillfen::Statics
