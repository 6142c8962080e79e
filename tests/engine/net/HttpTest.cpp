/*
 * Checks HTTP transfers against real servers on the loopback address, whose routes script
 * redirects, faults and held answers. A test sets up routes and network settings, sends through
 * Fetch, which steps frames until the transfer is done, and then compares the result with the
 * requests the peers recorded. Much of it is about what must not be sent: credentials, bodies or
 * whole requests that would reach the wrong place.
 */
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "tests/engine/support/LoopbackPeer.h"
#include "tests/engine/support/NetworkWait.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using ::testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    std::shared_ptr<HttpTransfer> Fetch(HttpRequest request)
    {
        const auto transfer = Network::Instance().Send(std::move(request));
        // Even a request that cannot be sent, such as one with a malformed address, must report
        // its end in a later frame and not from within Send.
        EXPECT_FALSE(transfer->IsDone());
        EXPECT_TRUE(Await(*this, [&] { return transfer->IsDone(); }));
        return transfer;
    }

    LoopbackPeer peer;
};

TEST_F(HttpTest, CarriesBytesBothWaysAndAddsNoHeaderOfItsOwn)
{
    // The s suffix keeps the zero byte, at which a plain literal would end. Two million more bytes
    // make the body too large to travel in one piece.
    const std::string bytes = "a\0\xff"s + std::string(2'000'000, 'x');
    peer.Route("/echo", [](const PeerRequest& request) { return PeerAnswer{201, request.body, {{"X-Reply", "yes"}}}; });

    const auto transfer = Fetch({"PUT", peer.Url("/echo?q=1"), {{"B", "2"}, {"A", ""}}, bytes});

    EXPECT_EQ(transfer->StatusCode, 201);
    // Compared as a bool, so that a failure does not print both bodies.
    EXPECT_TRUE(transfer->Body == bytes);
    EXPECT_EQ(transfer->Headers.at("X-Reply"), "yes");
    const PeerRequest request = peer.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.target, "PUT /echo?q=1");
    std::vector<std::string> names;
    for (const auto& [name, value] : request.headers)
        names.push_back(name);
    // The caller's order is kept and the empty header is sent too. Beyond these only Host and
    // Content-Length may appear, so an added User-Agent or Accept would fail here.
    EXPECT_THAT(names, ::testing::ElementsAre("Host", "B", "A", "Content-Length"));
}

/// What a peer received, one line a request: method, target, the credentials and the body.
std::vector<std::string> Seen(const LoopbackPeer& peer)
{
    std::vector<std::string> seen;
    for (const PeerRequest& request : peer.Requests()) {
        std::string line = request.method + " " + request.target;
        // A missing header shows as "-", which keeps the columns in place and tells it apart from
        // a value.
        for (const char* name : {"X-AUTH-TOKEN", "Authorization", "Proxy-Authorization"})
            line += " " + request.Header(name).value_or("-");
        seen.push_back(line + " " + request.body);
    }
    return seen;
}

TEST_F(HttpTest, FollowsRedirectsButTakesATokenToNoOtherOrigin)
{
    // Another port on the same machine is enough to make another origin.
    LoopbackPeer elsewhere;
    peer.Route("/moved", {.status = 302, .headers = {{"Location", "/here"}}});
    peer.Route("/kept", {.status = 307, .headers = {{"Location", "/here"}}});
    peer.Route("/back", {.status = 303, .headers = {{"Location", elsewhere.Url("/home")}}});
    peer.Route("/here", {.body = "here"});
    elsewhere.Route("/home", {.status = 301, .headers = {{"Location", peer.Url("/here")}}});
    const HttpHeaders headers{{"X-AUTH-TOKEN", "secret"},
                              {"Authorization", "Basic a"},
                              {"Proxy-Authorization", "Basic p"},
                              {"Accept", "text/plain"}};

    // A 302 turns the POST into a GET without a body, while the 307 below keeps both method and
    // body. Both stay on the same origin, so the credentials go along.
    EXPECT_EQ(Fetch({"POST", peer.Url("/moved"), headers, "payload"})->Body, "here");
    EXPECT_EQ(Fetch({"PUT", peer.Url("/kept"), headers, "payload"})->Body, "here");
    // This goes from peer to elsewhere and back to peer. Credentials dropped at the first change
    // of origin must not return with the second, hence the dashes in the last line for peer.
    EXPECT_EQ(Fetch({"PUT", peer.Url("/back"), headers, "payload"})->Body, "here");

    EXPECT_THAT(Seen(peer), ::testing::ElementsAre(
                                "POST /moved secret Basic a Basic p payload", "GET /here secret Basic a Basic p ",
                                "PUT /kept secret Basic a Basic p payload", "PUT /here secret Basic a Basic p payload",
                                "PUT /back secret Basic a Basic p payload", "GET /here - - - "));
    EXPECT_THAT(Seen(elsewhere), ::testing::ElementsAre("GET /home - - - "));
    // Headers that carry no credentials still cross to the other origin.
    EXPECT_EQ(elsewhere.Requests().at(0).Header("Accept"), "text/plain");
}

TEST_F(HttpTest, TakesABodyToNoOtherOrigin)
{
    LoopbackPeer elsewhere;
    elsewhere.RouteOthers([](const PeerRequest&) { return PeerAnswer{.body = "there"}; });
    const std::string login = R"({"email":"a@b.example","password":"p"})";
    struct Case {
        std::string method;
        int status;
        std::string body;
        /// The method that reaches the other origin; empty when nothing may.
        std::string arrives;
    };
    // With a body, a redirect may cross only where it becomes a GET and so sheds the body: POST
    // with 301, 302 or 303, and PUT with 303. The other pairs would carry the login along and must
    // fail. Without a body nothing is at stake, and the method is kept, as with DELETE and 308.
    const Case cases[] = {
        {"POST", 301, login, "GET"}, {"POST", 302, login, "GET"}, {"POST", 303, login, "GET"},
        {"POST", 307, login, ""},    {"POST", 308, login, ""},    {"PUT", 301, login, ""},
        {"PUT", 302, login, ""},     {"PUT", 303, login, "GET"},  {"PUT", 307, login, ""},
        {"PUT", 308, login, ""},     {"DELETE", 301, login, ""},  {"DELETE", 302, login, ""},
        {"DELETE", 307, login, ""},  {"DELETE", 308, login, ""},  {"DELETE", 308, "", "DELETE"},
        {"POST", 307, "", "POST"},   {"GET", 307, "", "GET"},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& tried = cases[index];
        SCOPED_TRACE(fmt::format("{} {} {}", tried.method, tried.status, tried.body.empty() ? "empty" : "login"));
        // The index gives each case a path of its own, so an earlier route cannot answer for it.
        const std::string path = fmt::format("/{}", index);
        peer.Route(path, {.status = tried.status, .headers = {{"Location", elsewhere.Url(path)}}});
        // The other peer records requests across all cases, so only the difference tells whether
        // this one arrived.
        const std::size_t before = elsewhere.Requests().size();

        const auto transfer = Fetch({tried.method, peer.Url(path), {{"X-AUTH-TOKEN", "secret"}}, tried.body});

        if (tried.arrives.empty()) {
            EXPECT_FALSE(transfer->Succeeded());
            // The redirect's own status, such as 307, must not show through: a refused redirect
            // counts as no answer.
            EXPECT_EQ(transfer->StatusCode, 0);
            EXPECT_THAT(transfer->Error(), HasSubstr("another origin"));
            EXPECT_EQ(elsewhere.Requests().size(), before);
            continue;
        }
        EXPECT_EQ(transfer->Body, "there");
        ASSERT_EQ(elsewhere.Requests().size(), before + 1);
        EXPECT_EQ(Seen(elsewhere).back(), tried.arrives + " " + path + " - - - ");
    }
}

TEST_F(HttpTest, NeverFollowsFromHttpsToHttp)
{
    LoopbackPeer secure(LoopbackPeer::Security::SelfSigned);
    // The address used below has no port, so the mapping is what leads it to the peer's port.
    Network::Instance().MapHostToLoopback("localhost", secure.Port());
    Network::Instance().TrustOnly(secure.CertificatePem());
    secure.Route("/down", {.status = 302, .headers = {{"Location", peer.Url("/plain")}}});
    secure.Route("/moved", {.status = 302, .headers = {{"Location", "/here"}}});
    secure.Route("/here", {.body = "here"});

    const auto down = Fetch({.Url = "https://localhost/down"});
    EXPECT_EQ(down->StatusCode, 0);
    EXPECT_THAT(down->Error(), HasSubstr("plain http"));
    // The refusal must come before a request is sent, not after the plain peer has answered.
    EXPECT_TRUE(peer.Requests().empty());
    // A redirect that stays on https is followed, so the failure above is due to the change of
    // scheme.
    EXPECT_EQ(Fetch({.Url = "https://localhost/moved"})->Body, "here");
}

TEST_F(HttpTest, FailsWithStatusZeroWithoutAWholeAnswer)
{
    peer.Route("/drop", {.fault = PeerFault::Drop});
    // Part of the body does arrive here, yet the transfer must end with an empty one.
    peer.Route("/cut", {.body = "a long answer", .fault = PeerFault::CutMidAnswer});
    peer.Route("/slow", {.fault = PeerFault::Hold});
    peer.Route("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    // Redirects to itself without end, so the transfer has to give up at some point.
    peer.Route("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    // Answers without a fault; the request to it can fail only because of the line break in its
    // header value.
    peer.Route("/fine", PeerAnswer());
    const HttpRequest requests[] = {
        {.Url = fmt::format("http://127.0.0.1:{}/", LoopbackPeer::RefusingPort())},
        {.Url = peer.Url("/drop")},
        {.Url = peer.Url("/cut")},
        {.Url = peer.Url("/slow"), .Timeout = 30ms},
        {.Url = peer.Url("/to-file")},
        {.Url = peer.Url("/loop")},
        {.Url = "file:///etc/passwd"},
        {.Url = "no address"},
        {.Url = peer.Url("/fine"), .Headers = {{"Token", "a\r\nInjected: 1"}}},
    };
    for (const HttpRequest& request : requests) {
        SCOPED_TRACE(request.Url);
        const auto transfer = Fetch(request);
        EXPECT_FALSE(transfer->Succeeded());
        EXPECT_EQ(transfer->StatusCode, 0);
        EXPECT_EQ(transfer->Body, "");
        EXPECT_NE(transfer->Error(), "");
    }
}

TEST_F(HttpTest, VerifiesTheCertificateAndTheHostName)
{
    LoopbackPeer secure(LoopbackPeer::Security::SelfSigned);
    Network::Instance().MapHostToLoopback("localhost", secure.Port());
    // The certificate is self-signed and not trusted yet.
    EXPECT_THAT(Fetch({.Url = "https://localhost/"})->Error(), HasSubstr("certificate"));

    Network::Instance().TrustOnly(secure.CertificatePem());
    // The certificate is trusted now, but this address does not carry the host name it was issued
    // for. No request may be sent before that is checked.
    EXPECT_FALSE(Fetch({.Url = secure.Url("/")})->Succeeded());
    EXPECT_TRUE(secure.Requests().empty());
    // No route is set, so a 404 proves that the request got through.
    EXPECT_EQ(Fetch({.Url = "https://localhost/"})->StatusCode, 404);
}

TEST_F(HttpTest, AMappedHostKeepsItsNameAndBypassesTheProxy)
{
    LoopbackPeer proxy;
    ::setenv("http_proxy", proxy.Url().c_str(), 1);
    // Names under .invalid never resolve, so a request can arrive only through this mapping or
    // through the proxy.
    Network::Instance().MapHostToLoopback("Town.invalid", peer.Port());

    Fetch({.Url = "http://town.invalid/a"});
    Fetch({.Url = "http://elsewhere.invalid/b"});
    ::unsetenv("http_proxy");

    ASSERT_EQ(peer.Requests().size(), 1u);
    // The peer sees the name that was asked for, in lower case, and not the loopback address.
    EXPECT_EQ(peer.Requests()[0].Header("Host"), "town.invalid");
    EXPECT_EQ(proxy.Requests().size(), 1u);
}

TEST_F(HttpTest, LockstepAnswersInTheNextFrameAndGivesUpOnceOnALateRequest)
{
    peer.Route("/held", {.fault = PeerFault::Hold});
    const auto late = Network::Instance().Send({.Url = peer.Url("/held")});
    // Makes sure the request is under way, so that the wait below really has something to wait
    // for.
    ASSERT_TRUE(Await(*this, [&] { return !peer.Requests().empty(); }));
    EXPECT_FALSE(Network::Instance().WaitUntilIdle(20ms));
    // The first wait ran out on the held request. It is not waited for again, or each later frame
    // in lockstep would lose the full time.
    EXPECT_TRUE(Network::Instance().WaitUntilIdle(20ms));

    RunInLockstepWithNetwork();
    const auto prompt = Network::Instance().Send({.Url = peer.Url("/other")});
    // In lockstep a single frame is enough for the answer, even with the late request still open.
    Step();
    EXPECT_EQ(prompt->StatusCode, 404);
    EXPECT_FALSE(late->IsDone());

    peer.ReleaseHeldAnswers();
    // A request that was given up on for waiting is not cancelled and still completes.
    EXPECT_TRUE(Await(*this, [&] { return late->Succeeded(); }));
}

TEST_F(HttpTest, WaitingUntilIdleGivesAnswersAndSocketsOneDeadline)
{
    peer.Route("/held", {.fault = PeerFault::Hold});
    // Holds the socket's opening as well, so an answer and a socket are both pending during the
    // wait.
    peer.RefuseSockets(PeerAnswer{.fault = PeerFault::Hold});
    const auto late = Network::Instance().Send({.Url = peer.Url("/held")});
    const auto opening = Network::Instance().CreateWebSocket(peer.SocketUrl());
    opening->Open({});
    ASSERT_TRUE(Await(*this, [&] { return !peer.Requests().empty(); }));

    // One deadline for both takes a second; one for each would take two. Halfway between leaves a busy machine room.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Network::Instance().WaitUntilIdle(1s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    peer.ReleaseHeldAnswers();
}

TEST(UrlTest, TakesAnAddressApart)
{
    // Scheme and host come out in lower case, the path keeps its own, and the fragment is dropped.
    const Url url = Url::Parse("WSS://Chat.Example:8443/a/b?c=d#e").value();
    EXPECT_EQ(url.Scheme + " " + url.Authority() + " " + url.Target, "wss chat.example:8443 /a/b?c=d");
    // 443 is the default port of https, so naming it changes nothing.
    EXPECT_TRUE(Url::Parse("https://a.example")->HasSameOrigin(*Url::Parse("https://A.example:443/x")));
    // What stands before the @ is user information; the host is b.example.
    EXPECT_FALSE(Url::Parse("https://a.example")->HasSameOrigin(*Url::Parse("https://a.example@b.example/")));
    EXPECT_FALSE(Url::Parse("ftp://a.example/"));
    EXPECT_FALSE(Url::Parse("a.example/"));
}

} // namespace
} // namespace Testing
