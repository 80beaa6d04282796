#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterBase;

/// What battle code may aim at. Hold one by `Ref`.
class IBattleTarget {
public:
    virtual ~IBattleTarget() = default;

    virtual Node& Transform() const = 0;
    virtual float GetBattleRange() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsElite() const = 0;
    /// The radius of its body.
    virtual float ColRadius() const = 0;

    /// When it dies, it drops out of the attack range of each subscriber.
    virtual void AddOnDeadSubscriber(CharacterBase& target) = 0;
    virtual void RemoveOnDeadSubscriber(CharacterBase& target) = 0;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
