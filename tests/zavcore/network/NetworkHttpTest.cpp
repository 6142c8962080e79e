/*
 * Runs the HTTP client against a loopback server and checks which callback fires, with what
 * status, body and text. Requests are started first, and their callbacks arrive in a later Step,
 * which works in lockstep with the network so that no test depends on timing. Outcomes are
 * collected as short strings, so an unexpected second callback would show up as an extra entry.
 */
#include "zavcore/network/NetworkHttp.h"
#include "tests/engine/support/LoopbackPeer.h"
#include "tests/engine/support/NetworkWait.h"
#include "tests/zavcore/support/CoreTest.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Zavrinto::Core;
using namespace std::string_literals;
using ::testing::ElementsAre;

class NetworkHttpTest : public CoreTest {
protected:
    NetworkHttpTest() { RunInLockstepWithNetwork(); }

    // Serves for both the success and the error callback; kind tells them apart. The wording of a
    // text is not compared, just whether there is one.
    HttpSuccessCallback Note(std::string kind)
    {
        return {this, [this, kind](const std::string& text, const HttpResponse& response) {
                    outcomes.push_back(fmt::format("{} {} [{}] {}", kind, response.StatusCode,
                                                   response.Body.value_or("none"), text.empty() ? "-" : "text"));
                }};
    }

    LoopbackPeer peer;
    std::optional<NetworkHttp> http{std::in_place, Coroutines()};
    std::vector<std::string> outcomes;
};

TEST_F(NetworkHttpTest, OnlyAWholeAnswerWithASuccessStatusSucceeds)
{
    // An empty body is reported as no body at all. 304 counts as an error although nothing went
    // wrong in transit, and an answer cut off midway loses its 200 and its partial body, leaving
    // status 0.
    const std::pair<PeerAnswer, std::string> cases[] = {
        {{200, "body"}, "success 200 [body] text"},
        {{299, ""}, "success 299 [none] -"},
        {{304, ""}, "error 304 [none] -"},
        {{404, "{}"}, "error 404 [{}] text"},
        {{200, "body", {}, PeerFault::CutMidAnswer}, "error 0 [none] text"},
    };
    for (const auto& [answer, expected] : cases) {
        peer.Route("/", answer);
        http->Post("", peer.Url("/"), Note("success"), Note("error"), {});
        // The callback must not run inside Post, even if the answer is already there.
        EXPECT_TRUE(outcomes.empty());
        Step();
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(expected));
    }
}

TEST_F(NetworkHttpTest, TheBodyArrivesAsItsBytesAndIsReadAsText)
{
    // The s suffix keeps the NUL in the string; a plain literal would end in front of it.
    peer.Route("/", PeerAnswer{200, "ok\xff\0"s});
    std::string bytes;
    HttpResponse response;
    http->Get(peer.Url("/"),
              {this,
               [&](const std::string& body, const HttpResponse& answer) {
                   bytes = body;
                   response = answer;
               }},
              nullptr, {});
    Step();
    EXPECT_EQ(bytes, "ok\xff\0"s);
    // The byte 0xFF is not valid UTF-8, so the response's body carries the replacement character
    // U+FFFD in its place, while the callback's first argument above keeps the raw byte.
    EXPECT_EQ(response.Body, "ok\xEF\xBF\xBD\0"s);
}

TEST_F(NetworkHttpTest, SendsEachMethodAlsoWithoutCallbacks)
{
    http->Get(peer.Url("/"), nullptr, nullptr, {{"X-AUTH-TOKEN", "t"}});
    Step();
    http->Post("posted", peer.Url("/"), nullptr, nullptr, {});
    Step();
    http->Put("put", peer.Url("/"), nullptr, nullptr, {});
    Step();

    std::vector<std::string> seen;
    for (const PeerRequest& request : peer.Requests())
        seen.push_back(request.method + " " + request.body + request.Header("X-AUTH-TOKEN").value_or(""));
    // The token shows up with the GET alone, so a header given to one request does not stick to
    // the next.
    EXPECT_THAT(seen, ElementsAre("GET t", "POST posted", "PUT put"));
}

TEST_F(NetworkHttpTest, ATimeOutEndsARequestThatHangs)
{
    peer.Route("/", {.fault = PeerFault::Hold});
    http->SetTimeout(1);
    http->Get(peer.Url("/"), Note("success"), Note("error"), {});
    Step();
    EXPECT_THAT(outcomes, ElementsAre("error 0 [none] text"));
}

TEST_F(NetworkHttpTest, NothingCallsBackAfterAReloadOrOnceTheClientIsGone)
{
    http->Get(peer.Url("/"), Note("success"), Note("error"), {});
    // Stopping the coroutines drops the pending request without calling either callback. The
    // second half expects the same when the client itself is destroyed.
    Coroutines().StopAllCoroutines();
    Step(3);
    http->Get(peer.Url("/"), Note("success"), Note("error"), {});
    http.reset();
    Step(3);
    EXPECT_TRUE(outcomes.empty());
}

} // namespace
} // namespace Testing
