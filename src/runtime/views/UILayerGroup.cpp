/*
 * Builds the map from layer type to transform out of the fields the template has set.
 */
#include "runtime/views/UILayerGroup.h"

namespace Zentoria::UI {

void UILayerGroup::Init() {
    // Layer lookups read only this map, so a new enum value needs an entry here as well as a
    // field.
    _layerDict = {
        {UILayerType::RTF_Root, RTF_Root},
        {UILayerType::RTF_BattleEffect, RTF_BattleEffect},
        {UILayerType::RTF_BattleTop, RTF_BattleTop},
        {UILayerType::RTF_Joystick, RTF_Joystick},
        {UILayerType::RTF_LobbyMain, RTF_LobbyMain},
        {UILayerType::RTF_LobbyBottom, RTF_LobbyBottom},
        {UILayerType::RTF_LobbyMiddle, RTF_LobbyMiddle},
        {UILayerType::RTF_LobbyTop, RTF_LobbyTop},
        {UILayerType::RTF_FullScreenPopup, RTF_FullScreenPopup},
        {UILayerType::RTF_ToastPopup, RTF_ToastPopup},
        {UILayerType::RTF_TouchBlock, RTF_TouchBlock},
    };
}

}  // namespace Zentoria::UI
