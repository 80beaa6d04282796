#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Util {

/// How the two loading overlays look. Without a section, that overlay keeps the looks of its template.
struct SimpleLoadingSettings {
    enum class EPartsOfScreenIconDirectingStyle {
        Rotation,
        HeartBeat,  ///< The icon stands still.
    };

    struct FullOfScreen {
        Color DimdColor = Color::Black();
        SpritePtr Thumbnail;
        float Duration_show = 0.25f;
        float Duration_hide = 0.25f;
    };

    struct PartsOfScreen {
        Color DimdColor = Color::Clear();
        SpritePtr LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        float DirectingSpeed = 1.0f;  ///< Turns a second.
    };

    std::optional<FullOfScreen> FullOfScreenInfo;
    std::optional<PartsOfScreen> PartsOfScreenInfo;
};

}  // namespace Quillfen::Util
