#pragma once

#include "Zentoria.h"
#include "engine/render/Lighting.h"

namespace Zentoria::Content::scenery {

/// The colours and the light of a stage.
struct Theme {
    Color turf;
    Color lightTurf;
    Color darkTurf;
    Color trail;
    Color bank;
    Color bankSide;
    Color cliff;
    Color sea;
    Color pondShore;
    Color pond;
    Lighting light{};
    bool hasLava = false;
};

const Theme& ThemeOf(int stage);

}  // namespace Zentoria::Content::scenery
