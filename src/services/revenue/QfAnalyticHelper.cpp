/*
 * Builds a record for an ad's earnings or a purchase and uploads it. Both `Log` overloads let
 * `CollectBasicInfo` fill the shared part, add their own fields and pass the result to `Upload`,
 * which decides whether it goes out. The A/B fields come from static strings, so a record carries
 * what `SetAbStatus` last stored.
 */
#include "services/revenue/QfAnalyticHelper.h"

#include "app/BuildSetting.h"
#include "app/User.h"
#include "foundation/Quillfen.h"
#include "services/kits/Kits.h"
#include "services/revenue/Logger.h"
#include "services/tracking/DeviceInfoManager.h"
#include "services/tracking/DeviceInstallationInfo.h"
#include "services/tracking/SessionTimeTracker.h"
#include "services/tracking/TimeText.h"

namespace Quillfen::Core::AnalyticsV2 {
namespace {

constexpr float RevenueSteps = 1'000'000.0f;

// The figures are gathered before this check, so a record that is held back has still been built.
// Each upload makes its own logger, which takes the address from the build settings anew.
void Upload(const auto& record) {
    if (DeviceInfoManager::IsVaildBuildVersion() && BuildSetting::singleton()._uploadsRevenue) {
        Logger().Log(record);
    }
}

}  // namespace

void QfAnalyticHelper::SetAbStatus(std::string_view abTestKey, std::string_view abTestValue) {
    _abStatus = "on";
    // Key "button" with value "b" is sent as "button_b". A later call replaces the pair.
    _abConfig = fmt::format("{}_{}", abTestKey, abTestValue);
}

template <class Record>
Record QfAnalyticHelper::CollectBasicInfo() {
    // One reading of the clock serves both the day and the time, so they cannot fall on two sides
    // of midnight.
    const DateTime now = DateTime::Now();
    const DateTime::Parts clock = now.ToParts();
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1. The fields must stay in
    // the order in which `BaseData` declares them, or the designated initializers do not compile.
    return {BaseData{.date = fmt::format("{} {:02}:{:02}:{:02}", TimeText::Day(now), (clock.hour + 11) % 12 + 1,
                                         clock.minute, clock.second),
                     .install_date = TimeText::Day(DeviceInstallationInfo::InstallationDate()),
                     .country = DeviceInfoManager::CountryCode(),
                     .cohort = DeviceInstallationInfo::GetDaysSinceInstallation(),
                     .cohort_play = DeviceInstallationInfo::GetActiveDaysCount(),
                     .os = DeviceInfoManager::OperatingSystem(),
                     .session_count = SessionTimeTracker::GetSessionCount(),
                     .version = DeviceInfoManager::BuildVersion(),
                     .playtime_user = Math::Truncate(SessionTimeTracker::GetUserTotalPlayTimeSeconds()),
                     .playtime_device = Math::Truncate(SessionTimeTracker::GetTotalPlayTimeSeconds()),
                     .lv_current = User::CurStage(),
                     .lv_max = User::Stage(),
                     .ab_status = _abStatus,
                     .ab_config = _abConfig}};
}

void QfAnalyticHelper::Log(AdFormat adFormat, std::string_view placement, std::string_view adUnitId,
                           std::string_view network, std::string_view adPlacement, std::string_view waterfall,
                           double revenue) {
    auto record = CollectBasicInfo<IaaData>();
    // The enumerator's own name is the value sent, so renaming one changes the data.
    record.ad_format = Enum::Name(adFormat);
    record.placement = placement;
    record.ad_unit_id = adUnitId;
    record.idfa = DeviceInfoManager::GoogleAdId();
    record.idfv = Kits::Current().attribution->VendorId();
    record.network = network;
    record.ad_placement = adPlacement;
    record.waterfall = waterfall;
    // 0.0123456 becomes 12345.6, is floored to 12345 and goes out as 0.012345.
    record.revenue = std::floor(static_cast<float>(revenue) * RevenueSteps) / RevenueSteps;
    Upload(record);
}

void QfAnalyticHelper::Log(ItemCategory category, std::string_view productId, float price) {
    auto record = CollectBasicInfo<IapData>();
    record.traffic_source = DeviceInstallationInfo::UserAcquisitionChannel();
    record.device_id = DeviceInfoManager::DeviceId();
    record.category = Enum::Name(category);
    record.pid = productId;
    record.price = price;
    record.count = User::PurchaseCount();
    Upload(record);
}

}  // namespace Quillfen::Core::AnalyticsV2
