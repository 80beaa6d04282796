#pragma once

#include "battle/skills/aiming/ISkillAimAble.h"
#include "foundation/objects/IPoolObject.h"
#include "runtime/GameTimer.h"

namespace Zentoria::ArcadeWorld::Battle {

/// A pooled marker of an aim. It ages on the game clock.
class SkillAimingViewBase : public BehaviourBase, public ISkillAimAble, public IPoolObject {
public:
    virtual float Width() const = 0;
    virtual void SetWidth(float width) = 0;
    virtual float Height() const = 0;
    virtual void SetHeight(float height) = 0;

    void SetLookVector(Vec3 lookVector) { ApplyLookVector(lookVector); }
    void SetLookVectorRadian(float radian) { ApplyLookVector({std::sin(radian), 0.0f, std::cos(radian)}); }

    /// -1 changes nothing; any other negative time means for ever.
    void StartLifeTime(float lifeTime);
    void ReturnPool();

    void OnGenerate() override;
    void OnGet() override;
    void OnReturn() override;
    void OnTerminate() override;

protected:
    virtual void ApplyLookVector(Vec3 lookVector) = 0;

    void Update() override;

private:
    GameTimer _lifetimeTimer;
};

}  // namespace Zentoria::ArcadeWorld::Battle
