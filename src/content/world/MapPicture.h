#pragma once

#include <string_view>

#include "Zentoria.h"
#include "engine/render/Sprite.h"

namespace Zentoria::Content {

/// World units of sea and frame that the picture shows beyond each side of the map's square.
inline constexpr float MapPictureMargin = 8.0f;

/// How a stage appears on the map.
struct MapLook {
    std::string_view name;
    Color ground;
    Color trail;
    Color trees;
};
const MapLook& MapLookOf(int stage);

/// The islands from above, north up, in a frame.
SpritePtr MakeMapPicture();

}  // namespace Zentoria::Content
