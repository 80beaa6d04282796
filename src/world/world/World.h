#pragma once

#include <span>
#include <vector>

#include "Zentoria.h"

namespace Engine {
class Camera;
}
namespace Zentoria::ForBuilding {
class BuildingBase;
}

namespace Zentoria::ArcadeWorld {

class StageBlocker;

/// The anchors, gates and buildings of the game scene. It also saves the game when the app pauses or quits.
class World final : public BehaviourBase {
public:
    void Init();
    void Release() { _isInitialized = false; }

    Node& TF_Start() const { return *_tf_Start; }
    Node& TF_Home() const { return *_tf_Home; }
    Node& TF_Portal() const { return *_tf_Portal; }
    Node& TF_Center() const { return *_tf_Center; }
    Node& TF_MainNPC() const { return *_tf_MainNPC; }
    Node& GetWoodHouseTreeArea() const { return *_woodHouseTreeArea; }
    Node& GetStoneHouseStoneArea() const { return *_stoneHouseStoneArea; }
    std::span<const Ref<StageBlocker>> StageBlockers() const { return _stageBlockers; }
    std::span<const Ref<BuildingBase>> Buildings() const { return _buildings; }

    // Set by the template.
    Ref<Node> _tf_Start;
    Ref<Node> _tf_Home;
    Ref<Node> _tf_Portal;
    Ref<Node> _tf_Center;  ///< The middle of the map.
    Ref<Node> _tf_MainNPC;
    std::vector<Ref<StageBlocker>> _stageBlockers;
    std::vector<Ref<BuildingBase>> _buildings;
    Ref<Node> _woodHouseTreeArea;
    Ref<Node> _stoneHouseStoneArea;

private:
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    bool _isInitialized = false;
    Ref<Camera> _mainCamera;
};

}  // namespace Zentoria::ArcadeWorld
