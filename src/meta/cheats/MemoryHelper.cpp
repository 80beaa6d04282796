/*
 * Formats the process's memory figures into one entry of the screen log. `RefreshLog` takes a new
 * reading at each call and overwrites the last text.
 */
#include "meta/cheats/MemoryHelper.h"

#include "Zentoria.h"
#include "engine/core/Device.h"
#include "foundation/debug/ScreenLogPrinter.h"

namespace Zentoria::Common::MemoryHelper {

namespace {

constexpr std::int64_t KiB = 1024;
constexpr std::int64_t MiB = KiB * KiB;
constexpr std::int64_t GiB = KiB * MiB;

// Returns a reference, so assigning to it or clearing it changes the overlay's own text.
std::string& Line() {
    return ScreenLogPrinter::Instance().GetPrinterHandler("Memory").Log;
}

}  // namespace

void Init() {
    Clear();
}

void RefreshLog() {
    // There is one heap, so the first three figures agree.
    const Device::Memory memory = Device::Current().MemoryInUse();
    // The heap can exceed the resident size, as when pages are swapped out. The unused figure then
    // stops at 0 instead of reading "Invalid Value".
    Line() = fmt::format(
        "Total Memory: {0}\nUsed Heap Memory: {0}\nTotal Allocated Memory: {0}\nTotal Reserved Memory: {1}\n"
        "Total Unused Reserved Memory: {2}",
        FormatBytes(memory.heapBytes), FormatBytes(memory.residentBytes),
        FormatBytes(std::max<std::int64_t>(memory.residentBytes - memory.heapBytes, 0)));
}

void Clear() {
    Line().clear();
}

// The unit is chosen before rounding, so 1048575 bytes give "1024.00 KB" and one byte more gives
// "1.00 MB".
std::string FormatBytes(std::int64_t bytes) {
    const auto in = [bytes](std::int64_t unit, std::string_view name) {
        return fmt::format("{:.2f} {}", static_cast<float>(bytes) / static_cast<float>(unit), name);
    };
    if (bytes < KiB) {
        return bytes < 0 ? "Invalid Value" : fmt::format("{} B", bytes);
    }
    return bytes < MiB ? in(KiB, "KB") : bytes < GiB ? in(MiB, "MB") : in(GiB, "GB");
}

}  // namespace Zentoria::Common::MemoryHelper
