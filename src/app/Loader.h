#pragma once

#include <memory>
#include <vector>

#include "foundation/Quillfen.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Quillfen::Core {

/// The loading screen: shows the studio's logo, fills a gauge while `App` starts up, loads the game scene behind
/// itself and then removes itself.
class Loader : public Component {
public:
    struct LogoInfo {
        Ref<Animator> _animator;  ///< Has the state "Logo".
        Ref<Image> _mainLogo;
        std::vector<Ref<Image>> _subLogos;
    };

    struct LogoQuillfenOnly {
        Ref<CanvasGroup> _canvasGroup;
        LogoInfo _quillfen;
    };

    struct LogoWithPartner {
        Ref<CanvasGroup> _canvasGroup;
        LogoInfo _quillfen;
        LogoInfo _partner;
    };

    using Sprites = std::vector<std::shared_ptr<Sprite>>;

    static inline int NextSceneIdx = 1;

    /// True from the frame at whose end the screen is destroyed.
    static bool IsDone() { return _isDone; }
    /// Fires once, just before `IsDone`, and then forgets its listeners.
    static Event<>& OnLoadComplete();

    void ShowAppOpenAdIfAvailable() {}
    void AfterProc();

    // Set by the template.
    Ref<RectTransform> _loadingGauge;  ///< At its full size.
    Ref<Node> _bar;
    Ref<Image> _loadingMessage;
    Sprites _loadingMessageSprites;
    Sprites _loadingMessageSprites_kr;
    Sprites _loadingMessageSprites_jp;
    LogoQuillfenOnly _logoQuillfenOnly;
    LogoWithPartner _logoWithParnter;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine Co_Start();
    Routine CO_Loading(Ref<CanvasGroup> logoGroup, std::vector<Ref<Animator>> animators);
    static Routine Co_FadeOut(Ref<CanvasGroup> logoGroup);
    void ShowLoadingMessage();
    void AdvanceGauge(float seconds);

    static inline bool _isDone = false;

    float _loadingTimer = 0.0f;  ///< Seconds until the gauge is full.
    Vec2 _gaugeFullSize;
};

}  // namespace Quillfen::Core
