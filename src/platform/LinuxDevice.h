#pragma once

#include "engine/core/Device.h"

namespace Platform {

/// A Linux desktop.
class LinuxDevice : public Engine::Device {
public:
    std::string Model() const override;
    std::string OperatingSystem() const override;
    Memory MemoryInUse() const override;

    /// Only web and mail addresses.
    bool OpenUrl(std::string_view url) override;
    void SyncToDisk(const std::filesystem::path& path) override;
};

}  // namespace Platform
