#include "world/hud/HUDStack.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

std::optional<Rect> HUDStack::RestingRect() const {
    // Of what shows of each part and below it; a label that an animation grows is larger than its place.
    std::optional<Rect> area = Interface::VisibleTreeRect(GetNode(), Interface::TreeWalk::OfParts);
    if (area) {
        area->min.y -= _lift;
        area->max.y -= _lift;
    }
    return area;
}

void HUDStack::SetLift(float pixels) {
    if (pixels == _lift) {
        return;
    }
    _lift = pixels;
    const Canvas* canvas = Canvas::Of(GetNode());
    const float perUnit = canvas != nullptr ? canvas->Root().ScaleFactor() : 1.0f;
    GetNode().SetLocalPosition({0.0f, pixels / perUnit, 0.0f});
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
