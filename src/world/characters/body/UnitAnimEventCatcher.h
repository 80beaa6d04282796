#pragma once

#include <string_view>

#include "Zentoria.h"
#include "engine/animation/AnimationEvent.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterBase;

/// Stands beside a skin's animator and relays the events of its clips to the unit. Clips name the functions below;
/// without a unit they do nothing.
class UnitAnimEventCatcher : public Component, public IAnimationEventReceiver {
public:
    CharacterBase* HostUnit() const { return _hostUnit; }
    void SetHostUnit(CharacterBase* unit);

    void OnAnimationEvent(const AnimationEvent& event) override;

    void SendTimingActionEvent(int param);
    void CreateEffect(std::string_view effectName);
    void PlaySound(std::string_view name);
    /// Plays `name` + "1" or `name` + "2".
    void PlayRandomSound_4(std::string_view name);
    /// Lasts until `EndSlowMotion`, also when the clip is interrupted.
    void StartSlowMotion(float timeScale);
    void EndSlowMotion();
    void TerminateState();
    void Disappear();
    void DisableHeadRotation();
    void EnableHeadRotation();

private:
    bool HasHostOrReport() const;

    Ref<CharacterBase> _hostUnit;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
