#pragma once

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace Quillfen::Core {

/// The words of the ad mediation.
namespace Mediation {

BOOST_DEFINE_ENUM_CLASS(Format, Interstitial, Rewarded, Banner, Mrec)
BOOST_DEFINE_ENUM_CLASS(Position, TopCenter, BottomCenter)

struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string networkPlacement;
    double revenue = 0.0;  ///< US dollars.
};

struct Error {
    int code = 0;
    std::string name;
    std::string message;
};

struct Consent {
    bool hasUserConsent;
    bool isAgeRestrictedUser;
    bool doNotSell;
};

/// What happens to the ads of one format. All of it arrives on the main thread, never inside a call to the kit.
struct Notifications {
    Engine::Event<> OnLoaded;
    Engine::Event<const Error&> OnLoadFailed;
    Engine::Event<> OnClicked;
    Engine::Event<const AdInfo&> OnRevenuePaid;

    // Full-screen formats.
    Engine::Event<> OnDisplayed;
    Engine::Event<const Error&> OnDisplayFailed;
    Engine::Event<> OnRewardReceived;  ///< May come just after `OnHidden`.
    Engine::Event<> OnHidden;

    // Banners and rectangles.
    Engine::Event<> OnExpanded;
    Engine::Event<> OnCollapsed;
};

}  // namespace Mediation

/// The ad mediation, which finds ads among many networks and shows them.
class IMediationKit {
public:
    virtual ~IMediationKit() = default;

    virtual void Initialize(std::string_view sdkKey, Engine::Callback<> onInitialized) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetConsent(const Mediation::Consent& consent) = 0;
    virtual void ShowDebugger() = 0;

    virtual Mediation::Notifications& NotificationsOf(Mediation::Format format) = 0;
    virtual void Load(Mediation::Format format, std::string_view adUnitId) = 0;

    // Full-screen formats. Showing an ad uses it up.
    virtual bool IsReady(Mediation::Format format, std::string_view adUnitId) const = 0;
    virtual void Show(Mediation::Format format, std::string_view adUnitId, std::string_view placement) = 0;

    // Banners and rectangles. A new view is hidden and loads by itself.
    virtual void CreateView(Mediation::Format format, std::string_view adUnitId, Mediation::Position position) = 0;
    virtual void SetViewBackground(Mediation::Format format, std::string_view adUnitId, Engine::Color color) = 0;
    virtual void SetViewShown(Mediation::Format format, std::string_view adUnitId, bool shown) = 0;
    virtual void DestroyView(Mediation::Format format, std::string_view adUnitId) = 0;
};

/// The header-bidding kit, which only has to know where the app is sold.
class IHeaderBiddingKit {
public:
    virtual ~IHeaderBiddingKit() = default;

    virtual void SetStorePage(std::string_view address) = 0;
};

}  // namespace Quillfen::Core
