#include "runtime/scenery/BoingEnableManager.h"

#include <algorithm>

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

bool NeedsMeasure(const Watched& watched, float squared) {
    return Crosses(watched.isVisible, squared, VisibleSquared) ||
           (watched.isVisible && Crosses(watched.isSwaying, squared, EnableSquared));
}

/// Whether the list or a manager's flags have changed other than through the watch since it went through them all.
bool& IsWatchStale() {
    static bool isStale = true;
    return isStale;
}

/// Counts the managers that join or leave the list.
int& WatchChanges() {
    static int changes = 0;
    return changes;
}

/// The manager that the watch is measuring now, if any.
const BoingEnableManager*& Measuring() {
    static const BoingEnableManager* measuring = nullptr;
    return measuring;
}

}  // namespace

/// Measures every enabled manager once a frame.
///
/// Most of them stand far from both their distances: one whose distance from where the hunter stood differed from
/// each of its limits by more than `Stride` cannot cross one before he has gone that far from there. So the watch
/// goes through the whole list only once he has, or the list has changed, and in between through the few that stood
/// that near a limit.
class BoingEnableWatch final : public BehaviourBase {
public:
    static constexpr float Stride = 2.0f;
    /// Taken off the stride: far more than the rounding of the distances.
    static constexpr float Slack = 0.05f;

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

    /// Whether the squared distance lies within the stride of the limit.
    static bool IsNear(float squared, float limit) {
        const float low = std::max(0.0f, limit - Stride);
        const float high = limit + Stride;
        return squared >= low * low && squared <= high * high;
    }

    static void Measure(const Watched& watched, float squared) {
        Measuring() = watched.manager;
        watched.manager->Measure(squared);
        Measuring() = nullptr;
    }

    void Update() override {
        const Player* hunter = Player::Existing();
        if (hunter == nullptr) {
            return;
        }
        const Vec3 from = hunter->Position();
        constexpr float Reach = Stride - Slack;
        if (IsWatchStale() || Math::SqrDistance(from, _measuredFrom) >= Reach * Reach) {
            MeasureAll(from, 0);
            return;
        }
        const std::vector<Watched>& list = WatchList();
        const int changes = WatchChanges();
        for (const int index : _near) {
            const Watched& watched = list[index];
            const float squared = Math::SqrDistance(from, watched.position);
            if (NeedsMeasure(watched, squared)) {
                Measure(watched, squared);
                if (WatchChanges() != changes || IsWatchStale()) {
                    // The near ones were picked from the list as it was: the rest of it is gone through in full.
                    MeasureAll(from, static_cast<std::size_t>(index) + 1);
                    return;
                }
            }
        }
    }

    /// From that index on, and then picks the near ones of the whole list.
    void MeasureAll(Vec3 from, std::size_t first) {
        IsWatchStale() = false;
        // By index: a manager that is switched may enable or disable others.
        const std::vector<Watched>& list = WatchList();
        for (std::size_t i = first; i < list.size(); ++i) {
            const Watched& watched = list[i];
            const float squared = Math::SqrDistance(from, watched.position);
            if (NeedsMeasure(watched, squared)) {
                Measure(watched, squared);
            }
        }
        _near.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Watched& watched = list[i];
            const float squared = Math::SqrDistance(from, watched.position);
            if (IsNear(squared, BoingEnableManager::VisibleDistance) ||
                (watched.isVisible && IsNear(squared, BoingEnableManager::EnableDistance))) {
                _near.push_back(static_cast<int>(i));
            }
        }
        _measuredFrom = from;
    }

    Vec3 _measuredFrom;
    std::vector<int> _near;  ///< Indices in the list, in its order.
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
    ++WatchChanges();
    IsWatchStale() = true;
    BoingEnableWatch::Ensure();
}

void BoingEnableManager::OnDisable() {
    std::vector<Watched>& list = WatchList();
    list[_slot] = list.back();
    list[_slot].manager->_slot = _slot;
    list.pop_back();
    _slot = -1;
    ++WatchChanges();
    IsWatchStale() = true;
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
    if (Measuring() != this) {
        IsWatchStale() = true;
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
