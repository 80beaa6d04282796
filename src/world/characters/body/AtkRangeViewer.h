#pragma once

#include "Zentoria.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

/// The circle on the ground that shows a unit's attack range. It fades on the game's clock.
class AtkRangeViewer : public BehaviourBase {
public:
    static constexpr float RANGESPRITE_MAX_ALPHA = 0.5f;

    void Init() { HideRange_Immediately(); }

    bool Visible() const { return _go_Range->IsActiveSelf(); }
    void SetVisible(bool visible) { visible ? ShowRange() : HideRange(); }
    float Range() const { return _go_Range->LocalScale().x; }
    void SetRange(float radius) { _go_Range->SetLocalScale(radius); }

    void ShowRange();
    void HideRange();
    /// Ends a fade and makes the sprite opaque; the circle stays as active as it is.
    void HideRange_Immediately();

    // Set by the template.
    Ref<Node> _go_Range;               ///< Inactive at first.
    Ref<SpriteRenderer> _rangeSprite;  ///< One unit in radius.

private:
    Routine Co_FadeIn();
    Routine Co_FadeOut();
    float Alpha() const;
    void SetAlpha(float alpha);

    RoutineHandle _curAlphaCo;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
