#pragma once

// Slow to compile: include it in .cpp files only.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app/RecordJson.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

/// A described record as a file of indented JSON. Failures are logged as "Failed to load <what>: ...", never thrown.
namespace Quillfen::Core::TrackingFile {

/// None when the file is missing or damaged, or when `check` throws at what it holds.
template <class Record>
std::optional<Record> Load(const std::filesystem::path& path, std::string_view what,
                           void (*check)(const Record&) = nullptr) {
    const Engine::Files::Contents contents = Engine::Files::Read(path);
    if (contents.status == Engine::Files::Contents::Status::Missing) {
        return std::nullopt;
    }
    try {
        if (!contents) {
            throw std::runtime_error(contents.error);
        }
        Record record = RecordJson::Read<Record>(contents.bytes);
        if (check != nullptr) {
            check(record);
        }
        return record;
    } catch (const std::exception& failure) {
        Engine::Log::Error("Failed to load {}: {}", what, failure.what());
        return std::nullopt;
    }
}

/// Notes how the last save of `what` went: true when it failed otherwise than the time before, so that a file that
/// keeps failing for one reason, on a full disk or in a read-only folder, is reported once.
inline bool IsNewFailure(std::string_view what, const std::string& error) {
    static std::mutex mutex;
    static std::map<std::string, std::string, std::less<>> failures;
    const std::scoped_lock lock(mutex);
    const auto place = failures.try_emplace(std::string(what)).first;
    const bool isChanged = place->second != error;
    place->second = error;
    return isChanged && !error.empty();
}

/// A failure is logged once while it lasts.
template <class Record>
void Save(const std::filesystem::path& path, std::string_view what, const Record& record) {
    const auto result = Engine::Files::Replace(path, RecordJson::Write(record, RecordJson::Style::Indented));
    if (IsNewFailure(what, result.error)) {
        Engine::Log::Error("Failed to save {}: {}", what, result.error);
    }
}

}  // namespace Quillfen::Core::TrackingFile
