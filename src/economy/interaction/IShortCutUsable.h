#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Interaction {

/// Whoever takes ladders and jumps. The shortcut drives: approach, prepare, its own movement, finish.
class IShortCutUsable {
public:
    virtual ~IShortCutUsable() = default;

    virtual Vec3 CurPosition() const = 0;
    virtual bool IsShortCutUsable() const = 0;
    virtual Vec3 LookVector_Smooth() const = 0;
    virtual void SetLookVector_Smooth(Vec3 lookVector) = 0;
    virtual void ForceMove(Vec3 position) = 0;
    /// `duration` is on the game's clock.
    virtual Routine CO_ApproachingToShortCutStartPos(Vec3 startPos, float duration) = 0;
    virtual void PrepareUsingShortCut(Vec3 lookingPoint, int playAnimHash) = 0;
    virtual void FinishUsingShortCut() = 0;
};

}  // namespace Zentoria::ArcadeWorld::Interaction
