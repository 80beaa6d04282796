#pragma once

#include <cstdint>

#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "runtime/GameTimer.h"
#include "runtime/views/IViewBase.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine

namespace Zentoria::ArcadeWorld::Battle {

/// Announces a change of the total power. Changes that follow one another closely add up to one difference.
class TotalPowerToastView : public UIBase, public IViewBase {
public:
    static constexpr float C_RESHOW_LIMIT_TIME = 1.3f;  ///< Seconds that it stays after the latest change.
    static constexpr int ANIM_HASH_SHOW = AnimationHash("Show");
    static constexpr int ANIM_HASH_HIDE = AnimationHash("Hide");

    // Set by the template.
    Ref<Animator> AMT_Show;
    Ref<Image> IMG_Arrow;
    Ref<Text> TMP_TotalPower;
    Ref<Text> TMP_Delta;
    SpritePtr _spr_UpArrow;
    SpritePtr _spr_DownArrow;

    void Init() override;
    void Release() override {}
    using IViewBase::Show;
    void Show(std::int64_t lastTotalPower, std::int64_t newTotalPower);
    void Hide() override;
    bool IsOnShowing() const { return !onShowingTimer.TimeOver(); }

private:
    void Update() override { onShowingTimer.ElapsedTime(Time::Delta()); }

    GameTimer onShowingTimer;
    std::int64_t _lastTotalPower_Prev = 0;  ///< The power before the first change of the series.
    std::int64_t _newTotalPower_Prev = 0;
};

}  // namespace Zentoria::ArcadeWorld::Battle
