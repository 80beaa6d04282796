#pragma once

#include "Zentoria.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class CanvasScaler;
}

namespace Zentoria::UI {

/// The layers of the game's canvas, later ones over earlier ones.
enum class UILayerType {
    RTF_Root,
    RTF_BattleEffect,  ///< HUDs over units, damage numbers.
    RTF_BattleTop,     ///< The low-health warning.
    RTF_Joystick,
    RTF_LobbyMain,        ///< What is always on screen.
    RTF_LobbyBottom,      ///< The map.
    RTF_LobbyMiddle,      ///< Menus and popups.
    RTF_LobbyTop,         ///< Cards over the menus.
    RTF_FullScreenPopup,  ///< Chest rewards.
    RTF_ToastPopup,
    RTF_TouchBlock,  ///< The guide arrow and the cheat panel.
};

/// The canvas that all of the game's screen interface hangs under.
class UILayerGroup : public UIBase {
public:
    void Init();
    void Release() { _layerDict.Clear(); }

    RectTransform& GetLayerTransform(UILayerType layer) const { return *_layerDict.At(layer); }
    CanvasScaler& GetCanvasScaler() const { return *_canvasScaler; }

    // Set by the template.
    Ref<RectTransform> RTF_Root;
    Ref<RectTransform> RTF_BattleEffect;
    Ref<RectTransform> RTF_Joystick;
    Ref<RectTransform> RTF_BattleTop;
    Ref<RectTransform> RTF_LobbyMain;
    Ref<RectTransform> RTF_LobbyBottom;
    Ref<RectTransform> RTF_LobbyMiddle;
    Ref<RectTransform> RTF_LobbyTop;
    Ref<RectTransform> RTF_FullScreenPopup;
    Ref<RectTransform> RTF_ToastPopup;
    Ref<RectTransform> RTF_TouchBlock;
    Ref<CanvasScaler> _canvasScaler;

private:
    OrderedMap<UILayerType, Ref<RectTransform>> _layerDict;
};

}  // namespace Zentoria::UI
