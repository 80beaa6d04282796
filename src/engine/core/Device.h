#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The small things that only the platform knows. This base is the device of a headless run.
class Device {
public:
    enum class Haptic { Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft };

    struct Memory {
        std::int64_t residentBytes = 0;  ///< What the process occupies.
        std::int64_t heapBytes = 0;      ///< What it has allocated and not freed.
        std::int64_t systemBytes = 0;    ///< What the machine has.
    };

    virtual ~Device() = default;

    static Device& Current();
    static void Install(std::unique_ptr<Device> device);

    virtual std::string Name() const { return Model(); }
    virtual std::string Model() const { return "Headless"; }
    virtual std::string OperatingSystem() const { return "None"; }
    virtual Memory MemoryInUse() const { return {}; }

    virtual void Vibrate(Haptic /*haptic*/) {}
    /// Hands an address to the browser; false when that is not possible.
    virtual bool OpenUrl(std::string_view /*url*/) { return false; }
    /// Returns once the file or folder is on the disk.
    virtual void SyncToDisk(const std::filesystem::path& /*path*/) {}
};

}  // namespace Engine
