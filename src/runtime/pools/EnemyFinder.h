#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Zentoria.h"

namespace Engine {
class Camera;
}

namespace Zentoria::ArcadeWorld::ForCharacter {
class CharacterBase;
}

namespace Zentoria::Common {

/// Knows every living enemy, and each frame switches off those far from what the camera sees.
class EnemyFinder : public BehaviourBase {
public:
    static constexpr std::string_view ORIGIN_PATH = "Common/EnemyFinder";
    static constexpr float RenderDistance = 23.0f;

    /// It survives scene loads. Null, with an error line, without the template.
    static EnemyFinder* CreatePrefab();

    static void Init();
    static void Release() { _isInit = false; }

    static void ClearEnemies();
    static void RegistEnemy(CharacterBase& enemy);
    static void UnRegistEnemy(CharacterBase& enemy);

    static std::vector<CharacterBase*> AllEnemies();
    /// Those that were near at this frame's rebuild; some may have died since.
    static std::span<const Ref<CharacterBase>> RenderEnemies() { return _renderEnemies; }

private:
    void Update() override;

    static inline bool _isInit = false;
    static inline Ref<Camera> _mainCamera;
    static inline OrderedMap<ObjectId, Ref<CharacterBase>> _enemies;
    static inline std::vector<Ref<CharacterBase>> _renderEnemies;
};

}  // namespace Zentoria::Common
