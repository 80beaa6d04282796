/*
 * Plays the logo, then shows a gauge until the application is initialized, loads the next scene
 * and removes itself. Co_Start picks the logo layout and awaits CO_Loading, which runs the visible
 * sequence; afterwards the completion event fires, the done flag is set and the node is destroyed,
 * in that order. All waiting phases draw on the same _loadingTimer, so time spent on the start-up
 * also shortens the wait for an ad and the final filling.
 */
#include "app/Loader.h"

#include "app/App.h"
#include "app/BuildSetting.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdTestUI.h"
#include "services/analytics/AnalyticsSender.h"

namespace Quillfen::Core {
namespace {

constexpr float LogoSeconds = 1.0f;
constexpr float GaugeSeconds = 5.0f;
constexpr float AdWaitSeconds = 7.0f;
/// How much faster the gauge runs once there is nothing left to wait for.
constexpr float FinishSpeed = 5.0f;
constexpr float EmptyGaugeWidth = 15.0f;
constexpr float DiagnosticSeconds = 5.0f;
constexpr int AdTestFingers = 3;

void SetShown(CanvasGroup& group, bool shown) {
    group.GetNode().SetActive(shown);
    group.SetAlpha(shown ? 1.0f : 0.0f);
}

void SetLogo(Image& image, const SpritePtr& logo) {
    image.SetSprite(logo);
    // Has to follow SetSprite, as the native size is that of the sprite now assigned.
    image.SetNativeSize();
}

}  // namespace

Event<>& Loader::OnLoadComplete() {
    static Event<> event;
    return event;
}

void Loader::AfterProc() {
    GetNode().Destroy();
}

void Loader::OnEnable() {
    Log::Info("[Quillfen.Loader.OnEnable]");
}

void Loader::Start() {
    StartRoutine(Co_Start());
}

void Loader::Update() {
    if (BuildSetting::IS_DEV() && Input::FingerCount() >= AdTestFingers) {
        AdTestUI::Create();
    }
}

void Loader::OnDisable() {
    Log::Info("[Quillfen.Loader.OnDisable]");
}

void Loader::OnDestroy() {
    Log::Info("[Quillfen.Loader.OnDestroy] Begin");
    const std::string& version = Application::Info().version;
    // Version "1.4.2" sends the event and "1.4.0" does not; development builds send nothing.
    if (!BuildSetting::IS_DEV() && Strings::Parse<int>(Strings::Split(version, '.').back()) != 0) {
        AnalyticsSender::CustomEvent().Send("last_promo_fail", {{"version", version}});
    }
    Log::Info("[Quillfen.Loader.OnDestroy] End");
}

Routine Loader::Co_Start() {
    Log::Info("[Quillfen.Loader.Start] Begin");
    // CO_Loading loads the next scene while this routine is still running, so the node must
    // survive that load.
    GetNode().KeepAcrossScenes();

    const SpritePtr& partnerLogo = BuildSetting::PartnerLogo();
    SetShown(*_logoQuillfenOnly._canvasGroup, !partnerLogo);
    SetShown(*_logoWithParnter._canvasGroup, partnerLogo != nullptr);
    Routine loading;
    if (partnerLogo) {
        const LogoInfo& partner = _logoWithParnter._partner;
        SetLogo(*partner._mainLogo, partnerLogo);
        // The partner's sprite replaces the main logo and every sub-logo, so one asset serves the
        // whole layout.
        for (const Ref<Image>& subLogo : partner._subLogos) {
            SetLogo(*subLogo, partnerLogo);
        }
        loading = CO_Loading(_logoWithParnter._canvasGroup, {_logoWithParnter._quillfen._animator, partner._animator});
    } else {
        loading = CO_Loading(_logoQuillfenOnly._canvasGroup, {_logoQuillfenOnly._quillfen._animator});
    }
    Log::Info("[Quillfen.Loader.Start] Proc Co_Loading");
    co_await loading;

    Log::Info("[Quillfen.Loader.Start] Invoke onload complete");
    OnLoadComplete()();
    // The event is static and outlives this object; listeners left in it would be called again by
    // another Loader.
    OnLoadComplete().Clear();
    Log::Info("[Quillfen.Loader.Start] isDone TRUE");
    // Static and not reset anywhere in the class, so it stays true after the screen is gone.
    _isDone = true;
    AfterProc();
    Log::Info("[Quillfen.Loader.Start] End");
}

Routine Loader::CO_Loading(Ref<CanvasGroup> logoGroup, std::vector<Ref<Animator>> animators) {
    Log::Info("[Quillfen.Loader.CO_Loading] Begin");
    _loadingTimer = GaugeSeconds;
    // Must be read before the first AdvanceGauge, which overwrites the width.
    _gaugeFullSize = _loadingGauge->SizeDelta();
    co_await NextFrame();

    Log::Info("[Quillfen.Loader.CO_Loading] Proc. UI Directing");
    for (const Ref<Animator>& animator : animators) {
        animator->Play("Logo");
    }
    co_await WaitSeconds(LogoSeconds);

    Log::Info("[Quillfen.Loader.CO_Loading] Proc. UI Alpha Directing");
    co_await Co_FadeOut(logoGroup);

    Log::Info("[Quillfen.Loader.CO_Loading] Proc. Bar Show");
    _bar->SetActive(true);
    // Advancing by 0 draws the gauge at its empty width in the same frame in which the bar
    // appears.
    AdvanceGauge(0.0f);
    ShowLoadingMessage();
    logoGroup->SetAlpha(0.0f);
    // Waits as long as the start-up takes. If that is more than 5 seconds, the timer falls to 0 or
    // below and both loops further down are skipped.
    while (!App::IsInitialized()) {
        AdvanceGauge(Time::Delta());
        co_await NextFrame();
    }

    Scenes::Load(NextSceneIdx);
    Log::Info("[Quillfen.Loader.CO_Loading] Proc. AD_MONETIZATION");
    // Ends when an interstitial is ready or either timer runs out. Both lose the same frame time,
    // so with the present constants the gauge's 5 seconds end before the ad's 7.
    for (float adTimer = AdWaitSeconds; !AdManager::IsInterstitialReady() && _loadingTimer > 0.0f && adTimer > 0.0f;) {
        adTimer -= Time::Delta();
        AdvanceGauge(Time::Delta());
        co_await NextFrame();
    }

    Log::Info("[Quillfen.Loader.CO_Loading] Proc. finish timer");
    while (_loadingTimer > 0.0f) {
        // With 3 seconds left on the timer, filling up takes about 0.6 seconds.
        AdvanceGauge(FinishSpeed * Time::Delta());
        co_await NextFrame();
    }
    // The last step rarely lands exactly on 0, so the full size is set explicitly.
    _loadingGauge->SetSizeDelta(_gaugeFullSize);
    co_await NextFrame();
    Log::Info("[Quillfen.Loader.CO_Loading] End.");
}

/// A time scale of 0 would hold the fade for ever, so it keeps saying what the scale is.
Routine Loader::Co_FadeOut(Ref<CanvasGroup> logoGroup) {
    // Starts at the limit so that the first pass logs at once; later ones follow every 5 seconds
    // of unscaled time.
    float diagnosticTimer = DiagnosticSeconds;
    // The value is both the seconds passed and the share faded, so the fade takes one second of
    // scaled time. The last pass goes beyond 1, for example to 1.01, and the caller then sets the
    // alpha to 0.
    for (float faded = 0.0f; faded <= 1.0f;) {
        if (diagnosticTimer >= DiagnosticSeconds) {
            diagnosticTimer -= DiagnosticSeconds;
            Log::Info("[Quillfen.Loader.Co_Loading.DirectingWhile] timescale: {}", Strings::General(Time::Scale()));
        }
        diagnosticTimer += Time::UnscaledDelta();
        faded += Time::Delta();
        logoGroup->SetAlpha(1.0f - faded);
        co_await NextFrame();
    }
}

void Loader::ShowLoadingMessage() {
    const SystemLanguage language = App::Language();
    // Languages other than Japanese and Korean share the default list. An empty list gives no
    // sprite, and the image is hidden.
    const Sprites& messages = language == SystemLanguage::Japanese ? _loadingMessageSprites_jp
                              : language == SystemLanguage::Korean ? _loadingMessageSprites_kr
                                                                   : _loadingMessageSprites;
    const SpritePtr message =
        messages.empty() ? nullptr : messages[Random().Range(0, static_cast<int>(messages.size()))];
    _loadingMessage->SetSprite(message);
    _loadingMessage->GetNode().SetActive(message != nullptr);
}

void Loader::AdvanceGauge(float seconds) {
    _loadingTimer -= seconds;
    // With 2 seconds left and a full width of 515, the share is 1 - 2/5 = 0.6 and the width 15 +
    // 0.6 * 500 = 315.
    const float width = Math::Lerp(EmptyGaugeWidth, _gaugeFullSize.x, 1.0f - _loadingTimer / GaugeSeconds);
    _loadingGauge->SetSizeDelta({width, _gaugeFullSize.y});
}

}  // namespace Quillfen::Core
