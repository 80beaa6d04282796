#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <boost/describe/enum.hpp>

namespace Quillfen::Core::AnalyticsV2 {

enum class EFirstOpenStyle { Unknown, App, Shop, Shop_RewardedVideo };

enum class ESpecificValueStyle {
    Unknown = 0,
    Level = 10,
    AdImpression_All = 20,
    AdImpression_Interstitial = 21,
    AdImpression_RewardedVideo = 22,
    AdImpression_Banner = 23,
};
BOOST_DESCRIBE_ENUM(ESpecificValueStyle, Unknown, Level, AdImpression_All, AdImpression_Interstitial,
                    AdImpression_RewardedVideo, AdImpression_Banner)

enum class ESpecificActionStyle { Unknown, Start, End, Allways };
enum class EIapActionStyle { Unknown, NoAds };

/// The asset that names the milestones which attribution hears of, each by its token.
class AdjustEventSettings {
public:
    struct FirstOpenEventInfo {
        EFirstOpenStyle FirstOpenStyleEnum = EFirstOpenStyle::Unknown;
        std::string EventToken;
    };

    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum = ESpecificValueStyle::Unknown;
        ESpecificActionStyle ActionStyleEnum = ESpecificActionStyle::Unknown;
        int Value = 0;
        std::string EventToken;
    };

    struct IapEventInfo {
        EIapActionStyle ActionStyleEnum = EIapActionStyle::Unknown;
        std::string EventToken;
    };

    static constexpr std::string_view RESOURCE_PATH = "Quillfen/AdjustEventSettings";

    /// Without the asset there are no tokens.
    static const AdjustEventSettings& Instance();

    /// Indexes the lists. Of two entries for one milestone the later holds.
    void Init();

    std::optional<std::string> TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
    std::optional<std::string> TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                        ESpecificActionStyle actionStyle, int value) const;
    std::optional<std::string> TryGetIapEventToken(EIapActionStyle style) const;

    // Set by the asset.
    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;
    std::vector<IapEventInfo> _iapEventInfos;

private:
    std::map<EFirstOpenStyle, std::string> _firstOpenEventInfoSet;
    std::map<std::tuple<ESpecificValueStyle, ESpecificActionStyle, int>, std::string> _specificValueEventInfoSet;
    std::map<EIapActionStyle, std::string> _iapEventInfoSet;
};

}  // namespace Quillfen::Core::AnalyticsV2
