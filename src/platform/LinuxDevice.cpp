/*
 * Answers the engine's questions about the machine from system calls and `/proc`, opens addresses
 * in the user's own programs and flushes files to disk. Failures are not thrown: they show as
 * zeros, empty names, false or nothing at all.
 */
#include "platform/LinuxDevice.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

namespace {

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string LinuxDevice::Model() const {
    return fmt::format("PC ({})", SystemNames().machine);
}

std::string LinuxDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

Engine::Device::Memory LinuxDevice::MemoryInUse() const {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    // The first two numbers are the mapped and the resident size in pages: 5000 resident pages of
    // 4096 bytes are 20,480,000 bytes.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const std::int64_t pageSize = sysconf(_SC_PAGESIZE);
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps on their own are not part of `uordblks`, so they are added.
    return {.residentBytes = residentPages * pageSize,
            .heapBytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
            .systemBytes = sysconf(_SC_PHYS_PAGES) * pageSize};
}

bool LinuxDevice::OpenUrl(std::string_view url) {
    // The opener would also run files, and take a leading dash for an option.
    constexpr std::array schemes{"https://", "http://", "mailto:"};
    if (std::ranges::none_of(schemes, [url](const char* scheme) { return url.starts_with(scheme); })) {
        return false;
    }
    std::string opener = "xdg-open";
    // A copy, because the argument list needs writable text that ends in a zero.
    std::string address(url);
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // Somebody has to collect the child's exit status, or it stays behind as a zombie; a thread of
    // its own does so without holding up the game. True therefore means only that the opener was
    // started.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void LinuxDevice::SyncToDisk(const std::filesystem::path& path) {
    // Opening for reading is enough for `fsync` and works for folders too.
    if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        fsync(file);
        close(file);
    }
}

}  // namespace Platform
