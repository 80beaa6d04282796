#pragma once

#include "engine/ui/Pointer.h"
#include "world/characters/player/IPlayableCharacter.h"

namespace Engine {
class CanvasGroup;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

/// A floating joystick: a touch puts its frame under the finger, and each frame the drag goes to its target.
class PanelJoypad : public BehaviourBase, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class JoypadVisibleType { Invisible, Visible_Activated, Visible_Always };

    void Init();
    void Release();

    /// Switching it off ends a running input in the next frame.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    JoypadVisibleType VisibleType() const { return _visibleType; }
    void SetVisibleType(JoypadVisibleType type);
    float Alpha() const;
    void SetAlpha(float alpha);
    IPlayableCharacter* Target() const { return _target; }
    void SetTarget(IPlayableCharacter* target) { _target = target; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // Set by the template.
    bool _interactable = false;
    JoypadVisibleType _visibleType = JoypadVisibleType::Visible_Activated;
    float _conditionRadius = 15.0f;  ///< Of the dead zone, in canvas units.
    float _limitRadius = 120.0f;     ///< Of full deflection and of the pad's travel.
    Ref<CanvasGroup> _group;         ///< Optional.
    Ref<RectTransform> _viewport;    ///< Covers the screen.
    Ref<RectTransform> _defaultRoot;
    Ref<RectTransform> _frame;  ///< Anchored at the viewport's lower left.
    Ref<RectTransform> _pad;

protected:
    struct Deflection {
        Vec2 offset;  ///< See `DragOffset`.
        float radian;
        float factor;
    };

    virtual void OnInit() {}
    virtual void OnBeginInput() {}
    virtual void OnUpdateMoveFactor(float /*radian*/, float /*factor*/) {}
    virtual void OnFinishMoveFactor(float /*radian*/, float /*factor*/) {}
    virtual void BeginInput();
    virtual void DragInput();
    virtual void FinishInput();
    /// From the frame to the finger, in canvas units.
    virtual Vec2 DragOffset() const;
    Deflection ReadDeflection() const;

    void Update() override;

    bool _beginInput = false;
    Vec2 _beginPoint;  ///< Screen pixels.

private:
    void MeasureViewport();
    void Rest();

    // Canvas units per screen pixel.
    float _xFactor = 0.0f;
    float _yFactor = 0.0f;
    Ref<IPlayableCharacter> _target;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
