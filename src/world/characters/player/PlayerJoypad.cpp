/*
 * Creates the joystick panel under a given parent.
 */
#include "world/characters/player/PlayerJoypad.h"

#include "engine/ui/RectTransform.h"
#include "foundation/objects/ObjectUtil.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

PanelJoypad* PlayerJoypad::LoadAndInstantiate(Node& tf_Parent) {
    auto* joypad = ObjectUtil::LoadAndInstantiate<PanelJoypad>(PATH_INSTANCE, &tf_Parent);
    // Zero offsets put the panel's edges on its anchors; a missing template or rect skips this,
    // and the caller gets null only for the former.
    if (RectTransform* rect = joypad != nullptr ? joypad->GetNode().GetRect() : nullptr) {
        rect->SetOffsetMin({});
        rect->SetOffsetMax({});
    }
    return joypad;
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
