/*
 * Drives AdManager from the buttons of a debug panel and writes the calls and their results to an
 * on-screen log. The open panel is held by a static reference that Create fills and OnClose
 * clears. The interstitial button calls ShowInterstitial directly, so neither the remote rules nor
 * their counters are involved.
 */
#include "services/ads/AdTestUI.h"

#include "engine/ui/Text.h"
#include "services/ads/AdManager.h"

namespace Quillfen::Ads {

void AdTestUI::Create() {
    if (const TemplatePtr panel = _it ? nullptr : Template::Load(ResourcePath)) {
        _it = panel->Instantiate<AdTestUI>();
    }
}

void AdTestUI::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void AdTestUI::OnShowBanner() {
    Append("AdManager.ShowBanner");
    // Called for its log line alone; ShowBanner itself turns back when the manager is disabled.
    IsManagerEnabled();
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
    Append("AdManager.HideBanner");
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
    Append("AdManager.ShowInterstitial");
    if (!IsManagerEnabled()) {
        return;
    }
    if (!AdManager::IsInterstitialReady()) {
        Append("Interstitial is not ready");
        return;
    }
    const auto onComplete = [this](bool wasShown) {
        Append(fmt::format("AdManager.ShowInterstitial.onComplete : {}", wasShown ? "True" : "False"));
    };
    // The answer comes in a later Update and the lambda writes to this panel, so the panel is
    // passed along with it.
    AdManager::ShowInterstitial({this, onComplete}, "");
}

void AdTestUI::OnShowRewardVideo() {
    Append("AdManager.ShowRewardedVideo");
    if (!IsManagerEnabled()) {
        return;
    }
    if (!AdManager::IsRewardedAdReady()) {
        Append("RewardedVideo is not ready");
        return;
    }
    const auto onComplete = [this](AdManager::Code code) {
        Append(fmt::format("AdManager.ShowRewardedVideo.onComplete : {}", code));
    };
    AdManager::ShowRewardedVideo({this, onComplete}, "");
}

void AdTestUI::OnClearLog() {
    _log->SetText("");
}

void AdTestUI::OnClose() {
    // Once this is cleared, Create no longer sees an open panel and can build a new one.
    _it = nullptr;
    GetNode().Destroy();
}

void AdTestUI::Append(std::string_view line) {
    _log->SetText(fmt::format("{}\n{}", _log->GetText(), line));
}

bool AdTestUI::IsManagerEnabled() {
    if (!AdManager::Enable()) {
        Append("AdManager is disabled");
    }
    return AdManager::Enable();
}

}  // namespace Quillfen::Ads
