#pragma once

#include <memory>

#include "engine/core/Log.h"

namespace Quillfen::Ads {

/// A source of ads that are shown as the app opens.
class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;

    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable() = 0;
};

namespace AppOpenAdapter {

/// Never has an ad.
class EditorAdapter final : public IAppOpenAdapter {
public:
    bool IsAdAvailable() const override { return false; }
    bool IsShowingAd() const override { return false; }
    void LoadAd() override { Engine::Log::Info("[Quillfen.Ads.AppOpenAdapter.EditorAdapter.LoadAd]"); }
    void ShowAdIfAvailable() override {
        Engine::Log::Info("[Quillfen.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]");
    }
};

}  // namespace AppOpenAdapter

/// The way to app-open ads, which this game does not show.
class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance() {
        static AppOpenAdManager instance;
        return instance;
    }

    bool IsAdAvailable() const { return _adapter->IsAdAvailable(); }
    bool IsShowingAd() const { return _adapter->IsShowingAd(); }
    void LoadAd() { _adapter->LoadAd(); }
    void ShowAdIfAvailable() { _adapter->ShowAdIfAvailable(); }

private:
    std::unique_ptr<IAppOpenAdapter> _adapter = std::make_unique<AppOpenAdapter::EditorAdapter>();
};

}  // namespace Quillfen::Ads
