#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Quillfen::Core {

/// Which campaign brought the player.
struct Attribution {
    std::string network;
    std::string campaign;
};

/// The attribution service: where installs come from, and what they earn.
class IAttributionKit {
public:
    /// An identifier and four values.
    using Secret = std::array<std::int64_t, 5>;

    struct Configuration {
        std::string appToken;
        std::optional<Secret> appSecret;
        bool isSandbox = false;
        Engine::Log::Level logLevel = Engine::Log::Level::Error;
        bool sendsInBackground = false;
        std::function<void(const std::optional<Attribution>&)> onAttributionChanged;
    };

    struct Revenue {
        double amount;
        std::string_view currency;
    };

    struct AdRevenue {
        std::string_view source;
        Revenue revenue;
        std::string_view network;
        std::string_view unit;
        std::string_view placement;
    };

    /// Reads "(1, 2, 3, 4, 5)", with or without the brackets and blanks.
    static std::optional<Secret> ParseSecret(std::string_view text);

    virtual ~IAttributionKit() = default;

    virtual void Start(Configuration configuration) = 0;
    /// Answers only if the device has one.
    virtual void RequestAdvertisingId(std::function<void(std::string_view id)> onKnown) = 0;
    /// Empty where the platform has none.
    virtual std::string VendorId() const = 0;

    virtual void TrackEvent(std::string_view token, std::optional<Revenue> revenue = {}) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace Quillfen::Core
