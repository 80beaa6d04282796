#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

/// When the game was installed, on which days it was opened and what brought the player, kept in a file that is read
/// on first use. Any thread may call.
namespace Quillfen::Core::DeviceInstallationInfo {

inline constexpr std::string_view InfoFileName = "device_installation_info.json";

std::filesystem::path FilePath();

Engine::DateTime InstallationDate();
/// By the calendar: from 23:59 to 00:01 is one day.
int GetDaysSinceInstallation();

/// Notes that the game was opened today.
void RecordAccessDate();
/// As "2026-01-31", in the order they were recorded.
std::vector<std::string> AccessedDates();
/// 0 on the first day of use.
int GetActiveDaysCount();

std::string UserAcquisitionChannel();
/// The first channel other than "Unknown" stays for good.
void SetUserAcquisitionChannel(std::string_view channel);

}  // namespace Quillfen::Core::DeviceInstallationInfo
