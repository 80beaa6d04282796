#pragma once

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace Quillfen::Core::AnalyticsV2 {

/// Reports earnings to the studio's own endpoint, together with the figures of the device, the session and the
/// profile. Nothing is sent unless the build settings allow it and the build's version counts.
class QfAnalyticHelper {
public:
    enum class AdFormat { reward, interstitial };
    BOOST_DESCRIBE_NESTED_ENUM(AdFormat, reward, interstitial)
    enum class ItemCategory { inapp, subscription };
    BOOST_DESCRIBE_NESTED_ENUM(ItemCategory, inapp, subscription)

    /// Names the A/B test that the player is in.
    static void SetAbStatus(std::string_view abTestKey, std::string_view abTestValue);

    /// `revenue` is cut down to six decimals.
    static void Log(AdFormat adFormat, std::string_view placement, std::string_view adUnitId, std::string_view network,
                    std::string_view adPlacement, std::string_view waterfall, double revenue);
    static void Log(ItemCategory category, std::string_view productId, float price);

private:
    template <class Record>
    static Record CollectBasicInfo();

    static inline std::string _abStatus = "off";
    static inline std::string _abConfig;
};

}  // namespace Quillfen::Core::AnalyticsV2
