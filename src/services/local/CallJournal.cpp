/*
 * Turns each call into one line of JSON and adds it to the journal, which is trimmed when a line
 * would push it past `MaxBytes`.
 */
#include "services/local/CallJournal.h"

#include <mutex>

#include "app/RecordJson.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Core::CallJournal {
namespace {

/// The whole lines among the last bytes of the journal.
std::string NewerHalf() {
    const std::string lines = Files::Read(FilePath()).bytes;
    // The search starts 256 KiB before the end, or at the start of a shorter file. The line it
    // lands in may be cut, so it is dropped; if no line end follows, nothing is kept.
    const std::size_t lineEnd = lines.find('\n', lines.size() - std::min(lines.size(), MaxBytes / 2));
    return lineEnd != std::string::npos ? lines.substr(lineEnd + 1) : std::string();
}

}  // namespace

std::filesystem::path FilePath() {
    return Files::DataFolder() / "service_calls.jsonl";
}

void Record(std::string_view service, std::string_view call, const EventParameters& parameters) {
    auto values = nlohmann::ordered_json::object();
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const std::string line = RecordJson::Dump({{"time", DateTime::Now().ToString()},
                                               {"service", service},
                                               {"call", call},
                                               {"parameters", std::move(values)}}) +
                             '\n';

    static std::mutex mutex;
    // The size check and the write share the lock, because two threads trimming at once could each
    // write back a file without the other's line.
    const std::scoped_lock lock(mutex);
    std::error_code isMissing;
    const std::uintmax_t size = std::filesystem::file_size(FilePath(), isMissing);
    if (!isMissing && size + line.size() > MaxBytes) {
        Files::Replace(FilePath(), NewerHalf() + line);
    } else {
        Files::Append(FilePath(), line);
    }
}

}  // namespace Quillfen::Core::CallJournal
