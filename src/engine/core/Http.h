#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

/// Web requests that never hold up a frame or the exit.
///
///     const auto call = Http::Send({.url = address});
///     co_await WaitUntil([&call] { return call->IsDone(); });
///     if (call->Result()) {...}
namespace Engine::Http {

enum class Method { Get, Post, Put };

struct FormField {
    std::string name;
    std::string value;
    /// Set for a file, whose bytes are the value.
    std::string fileName;
    std::string contentType;
};

struct Request {
    Method method = Method::Get;
    std::string url;
    std::string contentType;
    std::string body;
    /// Takes the place of the body: URL-encoded, or in parts when it holds a file.
    std::vector<FormField> form;
    double timeOutSeconds = 10.0;
};

/// True for an answer with a success status; otherwise `error` says why not.
struct Response {
    int status = 0;
    std::string body;
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// The network, as the platform offers it. Several threads use it at once.
class Transport {
public:
    virtual ~Transport() = default;

    /// Returns with the answer, whatever its status, at the time-out, or as soon as `stop` is requested.
    virtual Response Perform(const Request& request, std::stop_token stop) = 0;
};

/// A host calls it before the first frame. Without a transport every request fails.
void Install(std::unique_ptr<Transport> transport);

/// Waits for the answer, so it is for worker threads only. An empty address fails without touching the network.
Response Perform(const Request& request, std::stop_token stop);

/// A request under way.
class Call {
public:
    bool IsDone() const;
    /// Once it is done.
    const Response& Result() const { return _response.value(); }

private:
    friend std::shared_ptr<const Call> Send(Request request);

    mutable std::mutex _mutex;
    std::optional<Response> _response;
};

/// Starts the request in the background. It runs on when the result is dropped.
std::shared_ptr<const Call> Send(Request request);

}  // namespace Engine::Http
