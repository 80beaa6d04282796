/*
 * Ticks the battle's list of picked enemies between Init and Release, and saves the game on pause
 * and on quit.
 */
#include "world/world/World.h"

#include "battle/BattleManager.h"
#include "data/save/SaveDataManager.h"
#include "economy/interaction/PurchasePlace.h"
#include "engine/render/Camera.h"
#include "runtime/TimeManager.h"
#include "runtime/camera/CameraManager.h"
#include "world/world/GameStarter.h"

namespace Zentoria::ArcadeWorld {

namespace {

void SaveEverything() {
    // Before loading has finished there is no complete state to write. Payments are settled first,
    // so that what they change is part of the same save.
    if (GameStarter::LoadFinished()) {
        PurchasePlace::SettleAllPayments();
        SaveDataManager::SaveAll();
    }
}

}  // namespace

void World::Init() {
    if (!_isInitialized) {
        _mainCamera = CameraManager::MainCamera();
        _isInitialized = true;
    }
}

void World::Update() {
    if (_isInitialized) {
        BattleManager::UpdatePickedEnemyList(TimeManager::deltaTime());
    }
}

void World::OnPause(bool paused) {
    if (paused) {
        SaveEverything();
    }
}

void World::OnQuit() {
    SaveEverything();
}

}  // namespace Zentoria::ArcadeWorld
