#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A web server on a free port of this machine that records what it is asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
        std::map<std::string, std::string> fields;  ///< Of a form of either kind.
    };

    struct Reply {
        int status = 200;
        std::string body;
        bool neverComes = false;  ///< Keeps the connection waiting for as long as the server lives.
    };

    /// `answer` runs on the server's threads.
    explicit LoopbackServer(std::function<Reply(const Request&)> answer);
    explicit LoopbackServer(Reply reply)
        : LoopbackServer([reply = std::move(reply)](const Request&) { return reply; }) {}
    ~LoopbackServer();

    /// "http://127.0.0.1:port"
    std::string Address() const;
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Asks every millisecond, for up to twenty real seconds. False when the condition never held.
bool Eventually(const std::function<bool()>& condition);
