/*
 * Keeps one static map of registered enemies and each frame sorts out which of them are near
 * enough to render. Enemies come and go through `RegistEnemy` and `UnRegistEnemy`, keyed by the
 * instance id of their node. `Update` does nothing until `Init` has run, and then rebuilds the
 * list behind `RenderEnemies`, so a span taken from it must not be kept past the frame.
 */
#include "runtime/pools/EnemyFinder.h"

#include "engine/render/Camera.h"
#include "runtime/camera/CameraManager.h"
#include "world/characters/CharacterBase.h"

namespace Zentoria::Common {

namespace {

/// About how far north of the camera the middle of the picture lies.
constexpr float ViewCenterAhead = 18.0f;

}  // namespace

EnemyFinder* EnemyFinder::CreatePrefab() {
    const TemplatePtr origin = Template::Load(ORIGIN_PATH);
    if (!origin) {
        Log::Error("[EnemyFinder - CreatePrefab] ({})에 원본 파일이 존재하지 않습니다.", ORIGIN_PATH);
        return nullptr;
    }
    Node& node = origin->Instantiate();
    node.KeepAcrossScenes();
    return node.Get<EnemyFinder>();
}

void EnemyFinder::Init() {
    // `exchange` sets the flag and tells whether it was set before, so the camera is looked up
    // once and kept until `Release` and another `Init`.
    if (!std::exchange(_isInit, true)) {
        _mainCamera = CameraManager::MainCamera();
    }
}

void EnemyFinder::ClearEnemies() {
    _enemies.Clear();
    _renderEnemies.clear();
}

void EnemyFinder::RegistEnemy(CharacterBase& enemy) {
    if (!_enemies.TryAdd(enemy.GetNode().InstanceId(), enemy)) {
        Log::Error("<color=green>BattleManager : 같은 enemy를  두번 Regist 하려 합니다! : {}", enemy.Name());
    }
}

void EnemyFinder::UnRegistEnemy(CharacterBase& enemy) {
    if (!_enemies.Remove(enemy.GetNode().InstanceId())) {
        Log::Error("<color=green>BattleManager : Regist되지 않은 enemy를 UnRegist하려 합니다. : {}", enemy.Name());
    }
}

std::vector<CharacterBase*> EnemyFinder::AllEnemies() {
    // The caller gets a list of its own, so enemies may join or leave the map while it is walked.
    std::vector<CharacterBase*> all;
    for (const auto& [id, enemy] : _enemies) {
        if (enemy) {
            all.push_back(enemy);
        }
    }
    return all;
}

void EnemyFinder::Update() {
    if (!_isInit) {
        return;
    }
    _renderEnemies.clear();
    const Vec3 center = Math::Flat(_mainCamera->GetNode().Position()) + Math::Forward * ViewCenterAhead;
    // Switching an enemy on or off never spawns or kills one, so the map holds still.
    for (const auto& [id, enemy] : _enemies) {
        if (!enemy) {
            continue;
        }
        // The limit is 23 * 23 = 529: an enemy 22 units from the centre gives 484 and is switched
        // on, one at exactly 23 is switched off.
        enemy->SetRender(enemy->GetDistanceSqrByTransform(center) < RenderDistance * RenderDistance);
        if (enemy->IsRendering()) {
            _renderEnemies.push_back(enemy);
        }
    }
}

}  // namespace Zentoria::Common
