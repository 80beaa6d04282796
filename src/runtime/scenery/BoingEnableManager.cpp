#include "runtime/scenery/BoingEnableManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "world/characters/player/Player.h"

namespace Zentoria::Common {

namespace {

constexpr float VisibleSquared = BoingEnableManager::VisibleDistance * BoingEnableManager::VisibleDistance;
constexpr float EnableSquared = BoingEnableManager::EnableDistance * BoingEnableManager::EnableDistance;

void Switch(const std::vector<Ref<BoingReactor>>& reactors, bool on, const Node& owner) {
    for (BoingReactor* reactor : reactors) {
        if (reactor != nullptr) {
            reactor->SetEnabled(on);
        } else {
            Log::Error("[BoingEnableManager] {} lists a reactor that is missing", owner.Name());
        }
    }
}

/// What the watch needs of a manager each frame, side by side with the others.
struct Watched {
    Vec3 position;
    BoingEnableManager* manager;
    bool isVisible;
    bool isSwaying;
};

std::vector<Watched>& WatchList() {
    static std::vector<Watched> list;
    return list;
}

/// Whether the distance lies on the other side of the limit from where the flag says it is. The limit itself is on
/// neither side.
bool Crosses(bool isInside, float squared, float limit) {
    return isInside ? squared > limit : squared < limit;
}

}  // namespace

/// Measures every enabled manager once a frame.
class BoingEnableWatch final : public BehaviourBase {
public:
    static void Ensure() {
        if (!Instance()) {
            Node& node = Node::Create("BoingEnableWatch");
            Instance() = node.Add<BoingEnableWatch>();
        }
    }

private:
    static Ref<BoingEnableWatch>& Instance() {
        static Ref<BoingEnableWatch> instance;
        return instance;
    }

    void Update() override {
        const Player* hunter = Player::Existing();
        if (hunter == nullptr) {
            return;
        }
        const Vec3 from = hunter->Position();
        // By index: a manager that is switched may enable or disable others.
        std::vector<Watched>& list = WatchList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Watched& watched = list[i];
            const float squared = Math::SqrDistance(from, watched.position);
            if (Crosses(watched.isVisible, squared, VisibleSquared) ||
                (watched.isVisible && Crosses(watched.isSwaying, squared, EnableSquared))) {
                watched.manager->Measure(squared);
            }
        }
    }
};

void BoingEnableManager::SetBoingEnable(bool enable) {
    _boingEnable = enable;
    Mirror();
    Switch(_boingList, enable, GetNode());
}

void BoingEnableManager::SetModelVisible(bool visible) {
    _modelVisible = visible;
    Mirror();
    if (_useModelDisapear_WhenFaraway) {
        _model->SetActive(visible);
    }
}

void BoingEnableManager::OnEnable() {
    std::vector<Watched>& list = WatchList();
    _slot = static_cast<int>(list.size());
    list.push_back({GetNode().Position(), this, _modelVisible, _boingEnable});
    BoingEnableWatch::Ensure();
}

void BoingEnableManager::OnDisable() {
    std::vector<Watched>& list = WatchList();
    list[_slot] = list.back();
    list[_slot].manager->_slot = _slot;
    list.pop_back();
    _slot = -1;
}

void BoingEnableManager::Measure(float squared) {
    if (_modelVisible && squared > VisibleSquared) {
        SetModelVisible(false);
        SetBoingEnable(false);
    } else if (!_modelVisible && squared < VisibleSquared) {
        SetModelVisible(true);
    }
    if (_modelVisible && Crosses(_boingEnable, squared, EnableSquared)) {
        SetBoingEnable(!_boingEnable);
    }
}

void BoingEnableManager::Mirror() const {
    if (_slot >= 0) {
        Watched& watched = WatchList()[_slot];
        watched.isVisible = _modelVisible;
        watched.isSwaying = _boingEnable;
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
