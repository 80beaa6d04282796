#pragma once

#include "engine/core/Http.h"

namespace Platform {

/// HTTP and HTTPS through libcurl: `Http::Install(std::make_unique<CurlTransport>())`. It follows no redirects.
class CurlTransport final : public Engine::Http::Transport {
public:
    Engine::Http::Response Perform(const Engine::Http::Request& request, std::stop_token stop) override;
};

}  // namespace Platform
