#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld {

/// The gate into a stage.
class StageBlocker : public BehaviourBase {
public:
    void Init();
    void Release();
    void TryUnlock(int unlockedStage);

    int TargetStage() const { return _targetStage; }
    bool IsOpened() const { return _isOpened; }
    bool IsFinishOpenAnim() const { return !_isPlayingOpenAnim; }

    // Set by the template.
    int _targetStage = 9999;

private:
    bool _isOpened = false;
    bool _isPlayingOpenAnim = false;
};

}  // namespace Zentoria::ArcadeWorld
