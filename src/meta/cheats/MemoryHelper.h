#pragma once

#include <cstdint>
#include <string>

/// Writes the memory in use to the overlay's line "Memory".
namespace Zentoria::Common::MemoryHelper {

/// Takes the line's place in the overlay.
void Init();
void RefreshLog();
void Clear();

/// "1023 B", "1.50 KB", and so on up to gigabytes.
std::string FormatBytes(std::int64_t bytes);

}  // namespace Zentoria::Common::MemoryHelper
