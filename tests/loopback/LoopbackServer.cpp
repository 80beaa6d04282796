/*
 * Runs an httplib server on its own thread, which records each GET, POST or PUT and then asks the
 * given function for the reply.
 */
#include "loopback/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace {

constexpr auto Host = "127.0.0.1";

// Query or form parameters go in first, then the file parts, so a part replaces a parameter of the
// same name.
LoopbackServer::Request Describe(const httplib::Request& request) {
    LoopbackServer::Request described{request.method,
                                      request.path,
                                      request.get_header_value("Content-Type"),
                                      request.body,
                                      {request.params.begin(), request.params.end()}};
    for (const auto& [name, part] : request.files) {
        described.fields[name] = part.content;
    }
    return described;
}

}  // namespace

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::atomic<bool> isClosing = false;
    std::mutex mutex;
    std::vector<Request> requests;
    // Declared last so that it is destroyed first: its destructor joins the thread while the
    // server, mutex and request list still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer) : _state(std::make_unique<State>()) {
    // Changes the environment of the whole process, so clients that honour no_proxy reach the
    // server directly.
    setenv("no_proxy", Host, 1);
    const auto handle = [&state = *_state, answer = std::move(answer)](const httplib::Request& raw,
                                                                       httplib::Response& response) {
        const Request request = Describe(raw);
        {
            // Covers the recording alone. The answer runs unlocked and may call Requests itself.
            const std::scoped_lock lock(state.mutex);
            state.requests.push_back(request);
        }
        const Reply reply = answer(request);
        if (reply.neverComes) {
            // Blocks until the destructor sets the flag and notifies.
            state.isClosing.wait(false);
        }
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    };
    _state->server.Get(".*", handle).Post(".*", handle).Put(".*", handle);
    // Binding before the thread starts means the port is known by the time the constructor
    // returns.
    _state->port = _state->server.bind_to_any_port(Host);
    _state->thread = std::jthread([this] { _state->server.listen_after_bind(); });
    Eventually([this] { return _state->server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    // Has to precede stop: a handler still waiting for the flag would keep the server's thread
    // from ending, and the join would hang.
    _state->isClosing = true;
    _state->isClosing.notify_all();
    _state->server.stop();
}

std::string LoopbackServer::Address() const {
    return std::string("http://") + Host + ":" + std::to_string(_state->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    // The steady clock keeps the limit unaffected by changes to the system time.
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
