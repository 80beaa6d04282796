#pragma once

#include "engine/render/Sprite.h"
#include "foundation/Quillfen.h"

namespace Engine {
class Camera;
class ClipPlayer;
class Image;
class Text;
}  // namespace Engine

namespace Quillfen::UI {

class CurrencyEffector;

/// The looks of a counter, whatever kind of number it counts: an icon that bounces, a label and the fly-in.
/// Counters derive from `CurrencyHUDBase_Long` and its siblings.
class CurrencyCounter : public Component {
public:
    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool use) { _useAbsorbFx = use; }

    int MinFxMaxCountPerObtain() const { return _minFxMaxCountPerObtain; }
    int MaxFxMaxCountPerObtain() const { return _maxFxMaxCountPerObtain; }
    float FxCountPerValue() const { return _fxCountPerValue; }
    void SetFxCountInfo(int min, int max, float countPerValue);

    // Where the icons of the next gains fly to and come from. Nothing happens without an effector.
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    /// From where the camera shows a point of the scene on a canvas that covers the screen.
    void SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera, const RectTransform& uiCanvasRect);

    void SetIcon(SpritePtr icon);
    /// Gives the flying icons another look than the counter's own icon.
    void SetFxInfo(SpritePtr icon, Vec2 size);
    void ClearFxInfo() { SetFxInfo(nullptr, {}); }

    /// The feedback for one arriving icon.
    void OnAbsorbParticle();

    // Set by the template.
    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;  ///< The fewest and the most icons for one gain.
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    Ref<CurrencyEffector> _fx;  ///< Optional.
    Ref<Image> _icon;           ///< With point anchors: the flying icons take its size.
    Ref<ClipPlayer> _iconAnim;  ///< Optional.
    Ref<Text> _valueText;       ///< Optional.

protected:
    /// The least seconds between two bounces, and between two haptic pulses.
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }

    virtual void _AfterCreate() {}
    virtual void _AfterDestroy() {}
    virtual void _AfterEnable() {}
    virtual void _BeforeDisable() {}
    virtual void _BeforeFirstFrame() {}
    /// For every icon that arrives.
    virtual void _OnAbsorbParticle() {}
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;

    /// Launches the icons of one gain. False, with no callback to come, when there is nothing to show.
    bool PlayFx(int count, Callback<float, float> onPlayAbsorb);

private:
    void OnCreate() final;
    void Start() final { _BeforeFirstFrame(); }
    void OnDestroy() final;

    double _lastAnimAt = 0.0;
    double _lastHapticAt = 0.0;
    SpritePtr _fxIcon;
    Vec2 _fxSize;
};

}  // namespace Quillfen::UI
