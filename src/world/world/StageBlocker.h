#pragma once

#include <vector>

#include "runtime/GameTimer.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Zentoria::ArcadeWorld {

/// The gate into a stage. It opens before the camera when that stage is unlocked, and never closes again.
/// Its animators' bools "Opening" and "Opened" are what clears the way.
class StageBlocker : public BehaviourBase {
public:
    static constexpr Vec3 NOTICE_TEXT_OFFSET{0.0f, 3.0f, 0.0f};  ///< From the hunter's feet.

    void Init();
    void Release() { _noticeTimer.RemoveAllAlarmListener(); }

    /// Plays the opening if that is its stage; for a later one it just stands open.
    void TryUnlock(int unlockedStage);
    void CheckAndSetOpenned_Immediately(int unlockedStage);

    int TargetStage() const { return _targetStage; }
    /// True as soon as the opening is on its way.
    bool IsOpened() const { return _isOpened; }
    /// False from the unlock until the camera has arrived.
    bool IsFinishOpenAnim() const { return !_isPlayingOpenAnim; }

    // Set by the template.
    int _targetStage = 9999;
    std::vector<Ref<Animator>> _unlockAnimList;
    Ref<Text> _unlockCondLvText;  ///< Optional.
    Ref<Text> _noticeText;        ///< Shown over a hunter who walks into the closed gate.

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Open();
    Routine Co_Open();
    void PlayOpening();
    void RaiseFlag(std::string_view parameter);
    void HideNotice();

    bool _isOpened = false;
    bool _isPlayingOpenAnim = false;
    RoutineHandle _openCor;
    GameTimer _noticeTimer;
};

}  // namespace Zentoria::ArcadeWorld
