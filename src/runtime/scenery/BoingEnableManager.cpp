#include "runtime/scenery/BoingEnableManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "world/characters/player/Player.h"

namespace Zentoria::Common {

namespace {

void Switch(const std::vector<Ref<BoingReactor>>& reactors, bool on, const Node& owner) {
    for (BoingReactor* reactor : reactors) {
        if (reactor != nullptr) {
            reactor->SetEnabled(on);
        } else {
            Log::Error("[BoingEnableManager] {} lists a reactor that is missing", owner.Name());
        }
    }
}

}  // namespace

void BoingEnableManager::SetBoingEnable(bool enable) {
    _boingEnable = enable;
    Switch(_boingList, enable, GetNode());
}

void BoingEnableManager::SetModelVisible(bool visible) {
    _modelVisible = visible;
    if (_useModelDisapear_WhenFaraway) {
        _model->SetActive(visible);
    }
}

void BoingEnableManager::Start() {
    _position = GetNode().Position();
}

void BoingEnableManager::Update() {
    const Player* hunter = Player::Existing();
    if (hunter == nullptr) {
        return;
    }
    const float squared = Math::SqrDistance(hunter->Position(), _position);
    const auto crosses = [squared](bool inside, float distance) {
        return inside ? squared > distance * distance : squared < distance * distance;
    };
    if (crosses(_modelVisible, VisibleDistance)) {
        SetModelVisible(!_modelVisible);
    }
    if (crosses(_boingEnable, EnableDistance)) {
        SetBoingEnable(!_boingEnable);
    }
}

void BoingEnableController::Start() {
    Switch(_reactors, false, GetNode());
    _targetLayer = Layers::Find("Player");
}

void BoingEnableController::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Layer() == _targetLayer) {
        Switch(_reactors, true, GetNode());
    }
}

void BoingEnableController::OnTriggerExit(Collider& other) {
    if (other.GetNode().Layer() == _targetLayer) {
        Switch(_reactors, false, GetNode());
    }
}

}  // namespace Zentoria::Common
