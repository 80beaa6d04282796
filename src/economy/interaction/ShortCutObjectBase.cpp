/*
 * Runs a shortcut as one routine: the target is led to the start, prepared, moved each frame along
 * the curves and released at the end. The subclass hook runs before the routine, since it may set
 * the points that the approach already reads.
 */
#include "economy/interaction/ShortCutObjectBase.h"

#include "economy/interaction/IShortCutUsable.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::Interaction {

int ShortCutObjectBase::PlayAnimHash() const {
    return AnimationHash(_playAnimStateName);
}

void ShortCutObjectBase::OnTriggerEnter(Collider& other) {
    auto* target = other.GetNode().Get<IShortCutUsable>();
    // While a jump runs, further entries are ignored and not queued.
    if (target != nullptr && target->IsShortCutUsable() && !_jump.IsRunning()) {
        OnStartShortCutMove(*target);
        _jump = StartRoutine(Co_Jump(target));
    }
}

Routine ShortCutObjectBase::Co_Jump(Ref<IShortCutUsable> target) {
    Routine approach = target->CO_ApproachingToShortCutStartPos(StartPoint(), ApproachStartPosDuration());
    co_await approach;
    target->PrepareUsingShortCut(LookingPoint(), PlayAnimHash());

    // A duration of 0 skips the loop, and with it the division by that duration.
    for (float elapsed = TimeManager::deltaTime(); elapsed < MoveDuration(); elapsed += TimeManager::deltaTime()) {
        const Vec3 position = PositionAt(elapsed / MoveDuration());
        target->ForceMove(position);
        target->SetLookVector_Smooth(LookingPoint() - position);
        co_await NextFrame();
    }
    target->ForceMove(EndPoint());
    target->FinishUsingShortCut();
}

Vec3 ShortCutObjectBase::PositionAt(float t) const {
    const Vec3 start = StartPoint();
    const Vec3 end = EndPoint();
    Vec3 position = Math::Lerp(start, end, XZCurve().Evaluate(t));
    // The height has its own curve and replaces the one just interpolated: between 0 and 4, a
    // curve value of 0.5 gives 2 before the jump is added.
    position.y = Math::Lerp(start.y, end.y, YCurve().Evaluate(t));
    if (JumpAmount() > 0.0f) {
        position.y += JumpCurve().Evaluate(t) * JumpAmount();
    }
    return position;
}

}  // namespace Zentoria::ArcadeWorld::Interaction
