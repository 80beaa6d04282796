/*
 * Loads the stored facts, fills the gaps and saves them, then settles the country, if need be by a
 * request on a worker thread. `_data` is shared between threads, so it is reached through `Get`,
 * `Set`, `LoadInfo` and `SaveInfo`, which take the mutex for themselves and must not be called
 * with it held.
 */
#include "services/tracking/DeviceInfoManager.h"

#include <algorithm>

#include "app/BuildSetting.h"
#include "engine/core/Device.h"
#include "engine/core/Http.h"
#include "engine/core/Workers.h"
#include "engine/scene/Application.h"
#include "foundation/Quillfen.h"
#include "services/tracking/Guid.h"
#include "services/tracking/TrackingFile.h"

namespace Quillfen::Core {
namespace {

constexpr std::string_view What = "device info";

/// Two letters, as the lookup service gives them.
bool IsCountryCode(std::string_view text) {
    // Spelled-out ranges keep the test to ASCII and free of the locale.
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && std::ranges::all_of(text, isLetter);
}

}  // namespace

std::filesystem::path DeviceInfoManager::FilePath() {
    return Files::DataFolder() / InfoFileName;
}

void DeviceInfoManager::Initialize(std::function<void()> onInitialized) {
    LoadInfo();
    if (DeviceId().empty()) {
        SetDeviceId(Guid::New().ToString());
    }
    if (OperatingSystem().empty()) {
        SetOperatingSystem(Device::Current().OperatingSystem());
    }
    // Only an empty field is filled, so after an update the stored version is still the earlier
    // one, and `IsVaildBuildVersion` judges by it.
    if (BuildVersion().empty()) {
        SetBuildVersion(Application::Info().version);
    }
    // An earlier build kept whatever the network answered, a sign-in page for instance: that is no country.
    if (const std::string stored = CountryCode(); !stored.empty() && !IsCountryCode(stored)) {
        SetCountryCode(UnknownCountry);
    }
    const std::string& service = BuildSetting::singleton()._countryLookupAddress;
    if (CountryCode().empty() && service.empty()) {
        SetCountryCode(UnknownCountry);
    }
    // A new device id is saved before the look-up starts, so quitting during the request does not
    // lose it.
    SaveInfo();

    // An "Unknown" from an earlier run is looked up again at the next start, as long as there is a
    // service.
    if (!service.empty() && (CountryCode().empty() || CountryCode() == UnknownCountry)) {
        Workers::Start(
            [address = service + "/country", onInitialized = std::move(onInitialized)](const std::stop_token& stop) {
                FetchCountry(address, stop);
                if (onInitialized && !stop.stop_requested()) {
                    onInitialized();
                }
            });
    } else if (onInitialized) {
        onInitialized();
    }
}

void DeviceInfoManager::FetchCountry(const std::string& address, const std::stop_token& stop) {
    const Http::Response answer = Http::Perform({.url = address}, stop);
    const std::string_view code = Strings::Trim(answer.body);
    if (answer && IsCountryCode(code)) {
        SetCountryCode(code);
        SaveInfo();
        Log::Info("Country code fetched and saved: {}", code);
    } else if (!stop.stop_requested()) {
        // A network that answers every request with its own page must not be taken for a country for good.
        Log::Error("Error fetching country code: {}", answer ? "The answer is not a country code" : answer.error);
        // This is set in memory without a save of its own. If a later save stores it, the next
        // start still tries again.
        SetCountryCode(UnknownCountry);
    }
}

bool DeviceInfoManager::IsVaildBuildVersion() {
    // The parts are views into this string, so it must outlive them. "1.0.0" passes; "1.2.0" and
    // "1.0" do not, except in a developer build.
    const std::string version = BuildVersion();
    const std::vector<std::string_view> parts = Strings::Split(version, '.');
    return BuildSetting::IS_DEV() || (parts.size() == 3 && parts[1] == "0" && parts[2] == "0");
}

void DeviceInfoManager::SetGoogleAdId(std::string_view id) {
    Set(&DeviceInfoData::googleAdId, id);
    SaveInfo();
}

std::string DeviceInfoManager::Get(std::string DeviceInfoData::*field) {
    const std::scoped_lock lock(_mutex);
    // The copy is made under the lock, so the caller's string stays intact when another thread
    // sets the field.
    return _data.*field;
}

void DeviceInfoManager::Set(std::string DeviceInfoData::*field, std::string_view value) {
    const std::scoped_lock lock(_mutex);
    _data.*field = value;
}

void DeviceInfoManager::LoadInfo() {
    const std::scoped_lock lock(_mutex);
    _data = TrackingFile::Load<DeviceInfoData>(FilePath(), What).value_or(_data);
}

void DeviceInfoManager::SaveInfo() {
    const std::scoped_lock lock(_mutex);
    TrackingFile::Save(FilePath(), What, _data);
}

}  // namespace Quillfen::Core
