#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

namespace Quillfen::Core {

struct DeviceInfoData {
    std::string countryCode;
    std::string deviceId;
    std::string operatingSystem;
    std::string buildVersion;
    std::string googleAdId;
};
BOOST_DESCRIBE_STRUCT(DeviceInfoData, (), (countryCode, deviceId, operatingSystem, buildVersion, googleAdId))

/// Facts about the device as the first run found them, kept in a file. Any thread may call.
class DeviceInfoManager {
public:
    static constexpr std::string_view InfoFileName = "device_info.json";
    static constexpr std::string_view UnknownCountry = "Unknown";

    static std::filesystem::path FilePath();

    /// Looks the country up unless it is stored. `onInitialized` runs when that is settled: on the look-up's thread
    /// if there is one, otherwise inside this call.
    static void Initialize(std::function<void()> onInitialized);

    /// Whether figures of this build count: always in developer builds, otherwise for versions x.0.0.
    static bool IsVaildBuildVersion();

    static std::string CountryCode() { return Get(&DeviceInfoData::countryCode); }
    static std::string DeviceId() { return Get(&DeviceInfoData::deviceId); }
    static std::string OperatingSystem() { return Get(&DeviceInfoData::operatingSystem); }
    static std::string BuildVersion() { return Get(&DeviceInfoData::buildVersion); }
    static std::string GoogleAdId() { return Get(&DeviceInfoData::googleAdId); }

    // These wait for the next save.
    static void SetCountryCode(std::string_view code) { Set(&DeviceInfoData::countryCode, code); }
    static void SetDeviceId(std::string_view id) { Set(&DeviceInfoData::deviceId, id); }
    static void SetOperatingSystem(std::string_view name) { Set(&DeviceInfoData::operatingSystem, name); }
    static void SetBuildVersion(std::string_view version) { Set(&DeviceInfoData::buildVersion, version); }
    /// Saves at once.
    static void SetGoogleAdId(std::string_view id);

private:
    static std::string Get(std::string DeviceInfoData::*field);
    static void Set(std::string DeviceInfoData::*field, std::string_view value);
    static void LoadInfo();
    static void SaveInfo();
    static void FetchCountry(const std::string& address, const std::stop_token& stop);

    static inline std::mutex _mutex;  ///< Guards the values and the file.
    static inline DeviceInfoData _data;
};

}  // namespace Quillfen::Core
