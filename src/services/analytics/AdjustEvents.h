/*
 * Holds one attribution token per milestone as a plain string, read from an asset on first use and
 * then shared read-only for the rest of the run. The impression tokens can also be had as a map
 * from count to token, built from the fields at each call.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/SettingsAsset.h"

namespace Quillfen::Core::AnalyticsV2 {

/// Attribution tokens by the name of their milestone. The handlers take theirs from `AdjustEventSettings` instead.
struct AdjustEvents {
    static constexpr std::string_view ResourcePath = "Quillfen/AdjustEvents";

    static const AdjustEvents& singleton() {
        // Initialised by the first call alone, which C++ makes thread-safe, so the asset is loaded
        // once and the returned reference stays valid.
        static const auto instance = LoadOrDefault<AdjustEvents>(ResourcePath);
        return *instance;
    }

    /// The tokens of the impression milestones, by count.
    std::map<int, std::string> ImpressionTokenSet() const {
        // Counts between the keys have no entry: 3 and 5 are there, 4 is not. A token that is
        // blank in the asset still gets its entry, so finding a key does not prove that there is a
        // token.
        return {{1, ad_impression_1},    {3, ad_impression_3},   {5, ad_impression_5},   {10, ad_impression_10},
                {20, ad_impression_20},  {30, ad_impression_30}, {40, ad_impression_40}, {50, ad_impression_50},
                {60, ad_impression_60},  {70, ad_impression_70}, {80, ad_impression_80}, {90, ad_impression_90},
                {100, ad_impression_100}};
    }

    std::string first_open, first_visit_shop, first_shop_ad_reward;
    std::string level_1_start, level_2_start, level_3_start;
    std::string level_1_end, level_2_end, level_3_end, level_4_end, level_5_end, level_6_end, level_7_end, level_8_end,
        level_9_end, level_10_end, level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end,
        level_80_end, level_90_end, level_100_end, level_110_end, level_120_end, level_130_end, level_140_end,
        level_150_end;
    std::string ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30,
        ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90,
        ad_impression_100;
};

}  // namespace Quillfen::Core::AnalyticsV2
