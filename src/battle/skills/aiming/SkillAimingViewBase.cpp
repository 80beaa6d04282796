/*
 * Ties a marker's stay to a timer whose alarm hands it back to its pool. The alarm listener is
 * added in `OnGenerate` and removed in `OnTerminate`, not at each use, so reuse does not pile up
 * listeners.
 */
#include "battle/skills/aiming/SkillAimingViewBase.h"

#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::Battle {

void SkillAimingViewBase::StartLifeTime(float lifeTime) {
    if (lifeTime != GameTimer::NoAlarm) {
        _lifetimeTimer.StartTimer(lifeTime);
    }
}

void SkillAimingViewBase::ReturnPool() {
    if (OwnPool() == nullptr) {
        Log::Error("[SkillAimingViewBase] OwnPool 이 Null 입니다.");
        return;
    }
    OwnPool()->Return(this);
}

void SkillAimingViewBase::OnGenerate() {
    _lifetimeTimer.AddAlarmListener({this, &SkillAimingViewBase::ReturnPool});
}

void SkillAimingViewBase::OnGet() {
    GetNode().SetActive(true);
    // Clears the last use, so a marker shown without a life time is not taken away by an old
    // alarm.
    _lifetimeTimer.ResetAndStop();
}

void SkillAimingViewBase::OnReturn() {
    GetNode().SetActive(false);
    _lifetimeTimer.Stop();
}

void SkillAimingViewBase::OnTerminate() {
    _lifetimeTimer.RemoveAlarmListener({this, &SkillAimingViewBase::ReturnPool});
}

void SkillAimingViewBase::Update() {
    _lifetimeTimer.ElapsedTime(TimeManager::deltaTime());
}

}  // namespace Zentoria::ArcadeWorld::Battle
