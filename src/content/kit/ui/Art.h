#pragma once

#include "content/kit/ui/Skin.h"
#include "engine/core/Resources.h"

namespace Zentoria::Content::kit {

/// Pixels to the unit. Drawings are large, so they get fewer than icons do.
inline constexpr float ArtDensity = 1.25f;

/// The drawing assets/art/NAME.svg.
inline SpritePtr Art(std::string_view name, Vec2 size) {
    const auto drawing = Resources::Load<TextAsset>(fmt::format("art/{}", name));
    return drawing ? Sprite::FromSvg(drawing->text, size, {}, ArtDensity) : skin::Blank();
}

}  // namespace Zentoria::Content::kit
