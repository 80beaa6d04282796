#pragma once

// Slow to compile: include it in .cpp files only.

#include <filesystem>
#include <optional>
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

template <class Record>
void Save(const std::filesystem::path& path, std::string_view what, const Record& record) {
    if (const auto result = Engine::Files::Replace(path, RecordJson::Write(record, RecordJson::Style::Indented));
        !result) {
        Engine::Log::Error("Failed to save {}: {}", what, result.error);
    }
}

}  // namespace Quillfen::Core::TrackingFile
