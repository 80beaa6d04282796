#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld {

class World;

/// Starts the game scene: brings the managers up, then loads the stage.
class GameStarter final : public BehaviourBase {
public:
    /// Whatever needs the managers, the hunter or the stage waits for this: `WaitUntil(&GameStarter::LoadFinished)`.
    static bool LoadFinished() { return _loadFinished; }

    // Set by the template.
    Ref<World> _firstWorld;
    Ref<Node> _tf_InitEnemyContainer;  ///< Optional. Each enemy under it is named after the key of one to create.

private:
    void Start() override;
    Routine Co_Start();
    void CreateInitEnemies() const;

    static inline bool _loadFinished = false;
};

}  // namespace Zentoria::ArcadeWorld
