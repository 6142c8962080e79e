#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

/// An HTTP request, or the opening request of a websocket, as a LoopbackPeer received it.
struct PeerRequest {
    std::string method;
    /// The path with its query.
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// Ignores the case of the name.
    std::optional<std::string> Header(std::string_view name) const;
};

enum class PeerFault {
    None,
    /// Hangs up without a word.
    Drop,
    /// Hangs up half way through the body.
    CutMidAnswer,
    /// Keeps the answer back until LoopbackPeer::ReleaseHeldAnswers.
    Hold,
};

struct PeerAnswer {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    PeerFault fault = PeerFault::None;
};

/// A scripted HTTP and websocket server on a free loopback port, owned by a test.
///
/// It runs on a thread of its own, so it answers while the test waits. Scripts run on that thread: they may call the
/// peer, but what they share with the test must be declared before the peer and left alone while a request is under
/// way. Every HTTP answer ends its connection, so one request is one connection and faults are never papered over.
class LoopbackPeer {
public:
    using RequestScript = std::function<PeerAnswer(const PeerRequest&)>;
    /// Gives the texts that answer one received text.
    using TextScript = std::function<std::vector<std::string>(const std::string&)>;

    enum class Security {
        Plain,
        /// TLS with a fresh self-signed certificate for the name "localhost".
        SelfSigned,
    };

    explicit LoopbackPeer(Security security = Security::Plain);
    ~LoopbackPeer();

    /// A port that refuses connections for as long as the program runs.
    static std::uint16_t RefusingPort();

    std::uint16_t Port() const;
    /// "http://127.0.0.1:<port><path>", or https.
    std::string Url(std::string_view path = "") const;
    /// "ws://127.0.0.1:<port><path>", or wss.
    std::string SocketUrl(std::string_view path = "/") const;
    const std::string& CertificatePem() const;

    /// Answers every request for `path` (the query is ignored), replacing an earlier script for it.
    void Route(std::string path, RequestScript script);
    void Route(std::string path, PeerAnswer answer);
    /// Answers the requests that no route takes. Without it they get 404.
    void RouteOthers(RequestScript script);
    /// Answers the next request for `path`, ahead of its route. Several are used up in order.
    void AnswerOnce(std::string path, PeerAnswer answer);
    void ReleaseHeldAnswers();
    /// The HTTP requests so far, oldest first.
    std::vector<PeerRequest> Requests() const;

    void OnText(TextScript script);
    /// Websocket openings get this answer in place of the upgrade; `std::nullopt` accepts them again.
    void RefuseSockets(std::optional<PeerAnswer> answer);
    /// Sends to every open websocket.
    void SendText(std::string text);
    void SendBinary(std::string bytes);
    /// Closes every open websocket with the close handshake.
    void CloseSockets(int code = 1000);
    /// Hangs up on every open websocket.
    void CutSockets();
    int OpenSocketCount() const;
    /// The opening requests so far, refused ones included.
    std::vector<PeerRequest> SocketOpenings() const;
    /// The texts received on all websockets so far, oldest first.
    std::vector<std::string> Texts() const;

private:
    struct Server;
    std::unique_ptr<Server> _server;
};

} // namespace Testing
