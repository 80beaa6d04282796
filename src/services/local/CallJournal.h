#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "services/kits/EventParameter.h"

/// What the stand-ins were asked to do, for a developer to read: "service_calls.jsonl" in the data folder, one call a
/// line.
///
///     {"time":"2026-01-01T12:00:03","service":"app-analytics","call":"ad_ex_rv","parameters":{"playerlevel":7}}
namespace Quillfen::Core::CallJournal {

/// When the file would grow beyond this, its older half is dropped.
inline constexpr std::size_t MaxBytes = 512 * 1024;

std::filesystem::path FilePath();

/// Any thread may call. It never logs, because error lines are recorded too; a line that cannot be written is lost.
void Record(std::string_view service, std::string_view call, const EventParameters& parameters = {});

}  // namespace Quillfen::Core::CallJournal
