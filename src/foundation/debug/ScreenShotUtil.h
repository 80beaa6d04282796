#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/Camera.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Util::ScreenShotUtil {

/// What only a host with a graphics device can do. It sets both before the first frame.
struct Darkroom {
    /// Draws the camera, which has a target.
    std::function<Bitmap(const Camera&)> render;
    std::function<void(Bitmap, const std::filesystem::path&)> savePng;
};
Darkroom& GetDarkroom();

/// Writes what the camera sees as a square PNG file, and leaves the camera without a target. Failures are logged.
void SaveScene(std::string_view folder, std::string_view fileName, Camera* camera, int outputSize);

}  // namespace Quillfen::Util::ScreenShotUtil
