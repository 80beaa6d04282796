#pragma once

#include "services/ads/IAdapter.h"

namespace Quillfen::Ads::Adapter {

/// An adapter without any mediation: it shows nothing, and grants every full-screen request a second later.
class EditorAdapter final : public IAdapter {
public:
    void OnApplicationPause(bool) override {}
    void Init() override {}

    void LoadBanner(AdManager::BannerPosiiton) override {}
    void HideBanner() override {}
    void ShowBanner() override {}

    void LoadInterstitial() override {}
    void ShowInterstitial(Callback<bool> callback, std::string_view, bool, float) override;
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    bool IsInterstitialReady() const override { return true; }

    bool IsRewardedVideoReady() const override { return true; }
    void ShowRewardedVideo(Callback<AdManager::Code> callback, std::string_view, bool, float) override;

    bool IsMRECReady() const override { return false; }
    void ShowMREC() override {}
    void HideMREC() override {}
};

}  // namespace Quillfen::Ads::Adapter
