/*
 * Sends requests through the one installed transport, either on the calling thread with `Perform`
 * or on a worker with `Send`, which itself runs `Perform` and stores the answer in the shared
 * `Call`. The transport is read without a lock, so it must be installed before requests start.
 */
#include "engine/core/Http.h"

#include <fmt/format.h>

#include "engine/core/Workers.h"

namespace Engine::Http {
namespace {

std::unique_ptr<Transport>& Installed() {
    static std::unique_ptr<Transport> transport;
    return transport;
}

}  // namespace

void Install(std::unique_ptr<Transport> transport) {
    Installed() = std::move(transport);
}

Response Perform(const Request& request, std::stop_token stop) {
    if (request.url.empty()) {
        return {.error = "No address"};
    }
    if (!Installed()) {
        return {.error = "No network"};
    }
    Response response = Installed()->Perform(request, std::move(stop));
    // Integer division accepts 200 to 299: 204 gives 2, 404 gives 4. The transport's own error is
    // kept.
    if (response && response.status / 100 != 2) {
        response.error = fmt::format("Status {}", response.status);
    }
    return response;
}

bool Call::IsDone() const {
    const std::scoped_lock lock(_mutex);
    return _response.has_value();
}

std::shared_ptr<const Call> Send(Request request) {
    auto call = std::make_shared<Call>();
    if (request.url.empty() || !Installed()) {
        // It fails at once, and a run without a network stays free of threads.
        call->_response = Perform(request, {});
        return call;
    }
    // The task shares ownership of the call, so the caller may drop it early.
    Workers::Start([call, request = std::move(request)](std::stop_token stop) {
        Response response = Perform(request, std::move(stop));
        // Locked only to store the answer, so `IsDone` never waits for the network.
        const std::scoped_lock lock(call->_mutex);
        call->_response = std::move(response);
    });
    return call;
}

}  // namespace Engine::Http
