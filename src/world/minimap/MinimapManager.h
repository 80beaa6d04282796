#pragma once

#include "Zentoria.h"

namespace Zentoria::UI {

/// The game's way to the world map.
class MinimapManager {
public:
    static void Init() { _isInitialized = true; }
    static void Release() { _isInitialized = false; }

    /// Tells the map whom to follow and what lies at its middle. A null for either is an error line.
    static void Remap(Node* playerTrans, Node* worldCenterPoint);
    static void ShowMinimap();

private:
    static inline bool _isInitialized = false;
};

}  // namespace Zentoria::UI
