#pragma once

#include <memory>

#include "services/kits/IAppAnalyticsKit.h"
#include "services/kits/IAttributionKit.h"
#include "services/kits/IGameAnalyticsKit.h"
#include "services/kits/IMediationKit.h"
#include "services/kits/ISocialKit.h"

namespace Quillfen::Core {

/// The outside services that the game talks to. They start as the stand-ins of services/local, which use no network;
/// a build for a store puts the vendors' kits in their place before the first frame.
struct Kits {
    static Kits& Current();

    std::shared_ptr<IAppAnalyticsKit> appAnalytics;
    std::shared_ptr<ICrashReporterKit> crashReporter;
    std::shared_ptr<IGameAnalyticsKit> gameAnalytics;
    std::shared_ptr<IAttributionKit> attribution;
    std::shared_ptr<ISocialKit> social;
    std::shared_ptr<IMediationKit> mediation;
    std::shared_ptr<IHeaderBiddingKit> headerBidding;
};

}  // namespace Quillfen::Core
