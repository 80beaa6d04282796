#pragma once

#include <vector>

#include "battle/skills/aiming/ISkillAimAble.h"
#include "world/characters/player/PanelJoypad.h"

namespace Zentoria::ArcadeWorld::Battle {

/// The base of a button that is dragged to aim, like a second joystick that stays in its place and has no dead zone.
/// While it is held it tells every listener of the aim.
class ActiveSkillButtonBase : public PanelJoypad {
public:
    /// One that is added twice hears once.
    static void AddListener(ISkillAimAble& listener);
    static void RemoveListener(ISkillAimAble& listener);

    void OnPointerDown(const PointerEvent& event) override;

protected:
    ActiveSkillButtonBase() = default;

    void OnBeginInput() override;
    void OnUpdateMoveFactor(float radian, float factor) override;
    void OnFinishMoveFactor(float radian, float factor) override;
    void BeginInput() override;
    void DragInput() override;
    /// In screen pixels, from where the press began.
    Vec2 DragOffset() const override;

private:
    static void Notify(void (ISkillAimAble::*operation)(const SkillAimingStatus&), const SkillAimingStatus& status);

    static inline std::vector<Ref<ISkillAimAble>> _aimAbleListeners;
};

}  // namespace Zentoria::ArcadeWorld::Battle
