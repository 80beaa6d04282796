#pragma once

#include <optional>

#include "foundation/objects/IPoolObject.h"
#include "runtime/LateOrder.h"
#include "world/hud/HpBar.h"
#include "world/hud/IHUDOwner.h"

namespace Engine {
class Text;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

/// An HP bar and a level label that follow one unit on the screen. Between owners it waits, active, far off the screen.
class CharacterHUDBase : public BehaviourBase, public IPoolObject {
public:
    static constexpr int LateUpdateOrder = LateOrder::FacingTheCamera;

    void Init();
    void SetOwner(IHUDOwner* owner);
    void SetPosition_WorldPos(Vec3 world);

    // Without a duration above 0 a part stays. Hiding the last one returns the HUD to its pool.
    void ShowHPBar(float rate, bool skull, float duration);
    void HideHPBar();
    /// Without a colour the label keeps the one it has.
    void ShowLVText(int level, std::optional<Color> color, float duration);
    void HideLVText();

    virtual bool IsShow() const;
    virtual void ShowLevelUpFX() {}
    virtual bool FinishLevelUp() const { return true; }

    bool Visible() const;
    void SetVisible(bool visible);
    bool Visible_Skull() const { return _hpBar->Visible_Skull(); }
    void SetVisible_Skull(bool visible) { _hpBar->SetVisible_Skull(visible); }

    void ReturnToPool();
    void OnGenerate() override { Init(); }
    void OnGet() override;
    void OnReturn() override;

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<HpBar> _hpBar;
    Ref<CanvasGroup> _levelCanvas;
    Ref<Text> _levelText;

protected:
    virtual void _Init() {}
    virtual void _Update() {}
    virtual void _OnReturn() {}
    virtual void _ResetProperties() {}
    virtual void _ShowHPBar() {}
    virtual void _HideHPBar() {}
    virtual void _HideLVText() {}

private:
    void LateUpdate() override;
    void ResetProperties();
    void FollowOwner();
    void Park();
    void ReturnWhenEmpty();

    Ref<IHUDOwner> _owner;
    ObjectId _ownerId = 0;  ///< Of its node; it outlasts a destroyed owner.
    GameTimer _showHpBarTimer;
    GameTimer _showlevelTextTimer;
    bool _isInit = false;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
