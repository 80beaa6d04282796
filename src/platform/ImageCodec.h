#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/Bitmap.h"

/// Images from SVG text and to PNG files. Both throw `PlatformError`.
namespace Platform::ImageCodec {

/// Scaled evenly to fit the size.
Engine::Bitmap RasteriseSvg(std::string_view text, glm::ivec2 size);
void SavePng(Engine::Bitmap image, const std::filesystem::path& file);

}  // namespace Platform::ImageCodec
