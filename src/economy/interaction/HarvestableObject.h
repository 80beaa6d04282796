#pragma once

#include <string>
#include <vector>

#include "economy/interaction/E_InteractionType.h"
#include "economy/stackables/E_StackableItemType.h"
#include "engine/audio/AudioClip.h"

namespace Engine {
class Animator;
class NavObstacle;
}  // namespace Engine

namespace Zentoria::ArcadeWorld::Interaction {

class InteractionPlace;

/// A tree, a rock or a patch of grass. Blows wear it down step by step, each step yields a drop, and it grows back
/// whole when it has been left alone for a while.
class HarvestableObject final : public BehaviourBase {
public:
    /// The started object that has this collider, or null.
    static HarvestableObject* Identify(const Collider* collider);

    /// Whether the hunter takes up work beside it.
    bool IsEnable() const { return _isEnable; }
    void SetIsEnable(bool enable);
    E_InteractionType InteractionType() const { return _interactionType; }
    int Hp() const { return _curHP; }
    void SetHp(int hp);
    bool IsHarvestComplete() const { return _curHP == 0; }

    /// A blow by the hunter; false when there is nothing left.
    bool TryHarvest();
    /// A blow by a worker: nothing shows and nothing drops.
    void DecreaseHp();
    void PlayHarvestAnim();
    /// Back to full at once.
    void RefillSingleHp();

    // Set by the template.
    Ref<Collider> _col;       ///< What harvest triggers hit.
    Ref<Animator> _animator;  ///< Optional; with the state "Tremble".
    Ref<InteractionPlace> _interactionPlace;
    Ref<NavObstacle> _obstacle;  ///< Optional.
    Ref<Node> _harvestFXPivot;   ///< Where effects and drops start: less than 2.9 above the ground.
    std::string _harvestFXKey;   ///< Empty for none.
    AudioClipPtr _harvestSound1;
    AudioClipPtr _harvestSound2;  ///< Optional; heard only beside the first.
    bool _isEnable = true;
    bool _setLookingTarget = true;
    E_InteractionType _interactionType = E_InteractionType::None;
    E_StackableItemType _stackableItemType = E_StackableItemType::Unknown;
    int _maxHp = 4;
    int _maxDurationPerHP = 2;                   ///< Blows for each hit point.
    float _refillDuration = 5.0f;                ///< Seconds on the engine's clock since the last hit point was lost.
    int _rewardItemCount_Per_SingleHarvest = 1;  ///< The most pieces of one drop.
    int _increaseAmount_Per_EatSingleItem = 1;   ///< The whole amount of one drop.
    std::vector<Ref<Node>> _fullToEmptySkin;     ///< `_maxHp` + 1 of them.

private:
    static OrderedMap<ObjectId, Ref<HarvestableObject>>& IdentifierDict();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool TryDecreaseHp();
    void UpdateSkin_Hp();
    Vec3 PivotPosition() const;
    void PlayHarvestSound() const;
    void RestartRefill();
    Routine Co_Refill();

    int _curHP = 4;
    int _cur_DurationHP = 1;  ///< Blows until the next hit point is lost.
    RoutineHandle _refillCor;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
