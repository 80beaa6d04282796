#pragma once

#include <string_view>

/// Words that the studio's games share in their events. This game sends none of them.
namespace Quillfen::Core::AnalyticsV2::AnalyticsString {

inline constexpr std::string_view COIN = "coin";

enum class ItemType { buy, reward, holiday_item };

// Each game numbers its own.
enum class AD_Placement {};
enum class FB_Placement {};
enum class ItemID {};

}  // namespace Quillfen::Core::AnalyticsV2::AnalyticsString
