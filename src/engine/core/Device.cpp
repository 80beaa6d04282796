/*
 * Owns the one current device, headless until `Install` replaces it; that destroys the old one, so
 * references from `Current` dangle.
 */
#include "engine/core/Device.h"

namespace Engine {

namespace {

std::unique_ptr<Device>& Installed() {
    static std::unique_ptr<Device> device = std::make_unique<Device>();
    return device;
}

}  // namespace

Device& Device::Current() {
    return *Installed();
}

void Device::Install(std::unique_ptr<Device> device) {
    Installed() = std::move(device);
}

}  // namespace Engine
