#pragma once

#include <cstdint>

namespace Zentoria::Drive {

/// How often this thread has called `new`. A program that asks gets the counting `operator new` with it.
std::uint64_t AllocationCount();

}  // namespace Zentoria::Drive
