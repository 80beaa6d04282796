#pragma once

#include <cstdint>
#include <vector>

#include "economy/buildings/workers/WorkerStateType.h"
#include "economy/interaction/E_InteractionType.h"
#include "economy/stackables/E_StackableItemType.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Layers.h"
#include "foundation/flow/SimpleStateMachine.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine
namespace Zentoria::ArcadeWorld::Interaction {
class HarvestableObject;
}

namespace Zentoria::ForBuilding {

class WorkerController;

/// Walks out from a warehouse, works trees or rocks until his arms are full, and carries the goods home. The states
/// of WorkerStates.h make the decisions; this is what they have him do. He goes by the engine's clock.
class Worker final : public BehaviourBase {
public:
    static constexpr int ANIM_HASH_IDLE = AnimationHash("Idle");
    static constexpr int ANIM_HASH_MOVE = AnimationHash("Move");
    static constexpr int ANIM_HASH_ATTACK = AnimationHash("Attack");
    static constexpr int ANIM_HASH_IDLE_BATTLE = AnimationHash("Idle_Battle");
    static constexpr int ANIM_LAYER_MOVE = 0;
    static constexpr int ANIM_LAYER_IDLE = 1;
    static constexpr int ANIM_LAYER_TASK = 2;

    void Init(WorkerController& owner, std::int64_t workerCargo);
    void Release();
    WorkerStateType State() const { return _stateMachine.CurrentStateKey(); }

    // Walking

    void Move(Vec3 position);
    void StopMove();
    /// Also stops the agent when he has arrived, and lets it walk when he has not.
    bool IsMoveFinish();
    bool HasWorkPlace() const;
    Vec3 GetTasknPos() const;
    Vec3 GetHomePos() const;

    // Working

    /// Claims the first unclaimed, standing object of his kind within range; null when there is none.
    HarvestableObject* TryFindNearestHarvest();
    HarvestableObject* GetCurrentTaskTarget() const { return _curTaskTarget; }
    bool IsRangeHarvestableObject() const;
    /// Turns to the target for as long as he stands still.
    void LookTarget();
    /// Gives up the claim.
    void FinishTask();
    float GetTaskCoolTime() const { return _taskAnimCoolTime; }
    int GetTaskOnceCount() const { return _taskOnceCount; }
    float DetectionRadius() const { return _detectionRange; }
    LayerMask TaskObjectLayerMask() const { return _targetLayerMask; }

    // Carrying

    E_StackableItemType StackableItemType() const { return _stackableItemType; }
    bool IsFullCargo() const { return _curCargo >= _maxCargo; }
    bool IsEmptyCargo() const { return _curCargo <= 0; }
    void AddCargoItem(int count) { _curCargo = Math::Clamp<std::int64_t>(_curCargo + count, 0, _maxCargo); }
    void DecreaseCargoItem() { AddCargoItem(-1); }
    bool IsFullWarehouse() const;
    /// Throws his items onto the pile, one by one.
    void CarryToWarehouse();
    bool IsFinishCarry() const { return !_coCarry.IsRunning() && IsEmptyCargo(); }

    void PlayAnim(int hash, int layer);
    void CrossFade(int hash, float time, int layer);
    bool IsFinishAnim(int hash, int layer) const;

    // Set by the template.
    Ref<NavAgent> _agent;
    Ref<Animator> _animator;
    float _taskAnimCoolTime = 1.0f;  ///< Seconds between two swings.
    int _taskOnceCount = 3;          ///< Swings for one item.
    float _carryCoolTime = 0.1f;     ///< Seconds between two items that he throws onto the pile.
    E_InteractionType _interactionType = E_InteractionType::None;
    E_StackableItemType _stackableItemType = E_StackableItemType::Stackable_Wood;
    LayerMask _targetLayerMask = Layers::All;
    float _detectionRange = 8.0f;
    float _taskEnableRange = 1.5f;  ///< His reach, beyond the agent's radius.

private:
    void Update() override { _stateMachine.Update(); }

    Routine CO_Rotate();
    Routine Co_Carry();

    std::int64_t _maxCargo = 0;
    std::int64_t _curCargo = 0;
    Ref<HarvestableObject> _curTaskTarget;
    Ref<WorkerController> _owner;
    SimpleStateMachine<WorkerStateType> _stateMachine;
    float _taskEnableRangeSqr = 0.0f;
    RoutineHandle _coRotate;
    RoutineHandle _coCarry;
    std::vector<Collider*> _nearby;  ///< Kept only so that a search does not allocate.
};

}  // namespace Zentoria::ForBuilding
