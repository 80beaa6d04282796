#pragma once

namespace Zentoria::UI {

/// Opens the main menu's screens from code.
class LobbyViewManager {
public:
    static bool Init() { return _isInit = true; }
    static void Release() {}
    static bool IsInit() { return _isInit; }

    static void OpenMenu_WorldMapView();

private:
    static inline bool _isInit = false;
};

}  // namespace Zentoria::UI
