#pragma once

#include <string>
#include <string_view>

#include "app/BuildSetting.h"
#include "services/SettingsAsset.h"

namespace Quillfen::Ads {

/// The identifiers for a second ad network, which this game does not use.
class AmazonSetting {
public:
    struct SlotIds {
        std::string Banner;
        std::string Interstitial;
        std::string RewardedVideo;
    };

    struct PlatformInfo {
        std::string Id;
        AmazonSetting::SlotIds SlotIds;
    };

    static constexpr std::string_view ResourcePath = "Quillfen/AmazonSetting";

    static const AmazonSetting& Instance() {
        static const auto instance = Core::LoadOrDefault<AmazonSetting>(ResourcePath);
        return *instance;
    }

    const PlatformInfo& CurPlatform() const {
        return BuildTools::BuildSetting::IsAndroid() ? _aosPlatformInfo : _iosPlatformInfo;
    }
    const std::string& AppId() const { return CurPlatform().Id; }
    const std::string& BannerSlotId() const { return CurPlatform().SlotIds.Banner; }
    const std::string& InterstitialSlotId() const { return CurPlatform().SlotIds.Interstitial; }
    const std::string& RewardedVideoSlotId() const { return CurPlatform().SlotIds.RewardedVideo; }

    // Set by the asset.
    PlatformInfo _aosPlatformInfo;
    PlatformInfo _iosPlatformInfo;
};

}  // namespace Quillfen::Ads
