/*
 * Plays a browser that shows a page from elsewhere, and checks which of its requests the server
 * answers. The fixture's constructor starts the server, so each test begins with one that is
 * running. Host and Origin are tried both on an HTTP post and on the websocket handshake, and the
 * two must agree: where the post gives 200 the handshake gives 101, and where one gives 403 so
 * does the other. The content type is tried on the post alone, with 415 as the refusal.
 */
#include "tests/server/support/ServerTest.h"

namespace Testing {
namespace {

using testing::HasSubstr;

constexpr char Registration[] = "/core/api/account/direct-play";

/// A web page may send a form to any address, and a name of its own may lead to 127.0.0.1.
class ForeignPageTest : public ServerTest {
protected:
    ForeignPageTest() { Start(); }

    std::string Port() const { return std::to_string(server->Port()); }

    RawAnswer Upgrade(const RawHeaders& headers)
    {
        RawHeaders request = headers;
        // try_emplace leaves a name that the caller has set, so a test can replace Host or add
        // Origin and still send a complete handshake.
        for (const auto& [name, value] : RawHeaders{{"Host", "127.0.0.1:" + Port()},
                                                    {"Upgrade", "websocket"},
                                                    {"Connection", "Upgrade"},
                                                    {"Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ=="},
                                                    {"Sec-WebSocket-Version", "13"}})
            request.try_emplace(name, value);
        return SendHttp(server->Port(), "GET", "/socket", "", request);
    }
};

TEST_F(ForeignPageTest, OnlyTheLoopbackNamesWithTheServersPortAreAnswered)
{
    const std::pair<std::string, int> hosts[] = {
        {"brimvale.localhost", 200},
        {"127.0.0.1:" + Port(), 200},
        {"LocalHost:" + Port(), 200},
        {"brimvale.localhost:" + Port(), 200},
        {"attacker.example:" + Port(), 403},
        {"attacker.example", 403},
        {"localhost:81", 403},
        {"127.0.0.1:" + Port() + "0", 403},
        {"brimvale.localhost.attacker.example", 403},
        {"[::1]:" + Port(), 403},
        {"a@b/c?", 403},
    };
    for (const auto& [host, status] : hosts) {
        const RawAnswer answer = PostJson(Registration, "{}", {{"Host", host}});
        EXPECT_EQ(answer.Status, status) << host;
        // The url is built from the Host that was asked for, as it was spelled, so LocalHost is
        // not turned into localhost.
        if (status == 200)
            EXPECT_EQ(Login::FromJson(answer.Body).url, "http://" + host);
        EXPECT_EQ(Upgrade({{"Host", host}}).Status, status == 200 ? 101 : 403) << host;
    }
}

TEST_F(ForeignPageTest, APageOfAnotherOriginIsRefusedOnHttpAndOnTheSocket)
{
    const std::pair<std::string, int> origins[] = {
        {"http://127.0.0.1:" + Port(), 200},
        {"http://brimvale.localhost:" + Port(), 200},
        {"http://localhost:" + Port(), 200},
        {"http://attacker.example:" + Port(), 403},
        {"null", 403},
        {"https://127.0.0.1:" + Port(), 403},
        {"http://localhost:81", 403},
        {"http://localhost", 403},
    };
    for (const auto& [origin, status] : origins) {
        EXPECT_EQ(PostJson(Registration, "{}", {{"Origin", origin}}).Status, status) << origin;
        EXPECT_EQ(Upgrade({{"Origin", origin}}).Status, status == 200 ? 101 : 403) << origin;
    }
    // Programs other than browsers send no Origin, and they must still get in.
    EXPECT_EQ(Upgrade({}).Status, 101);
}

TEST_F(ForeignPageTest, AnAccountCallTakesOnlyJson)
{
    const std::pair<std::string, int> types[] = {
        {"application/json; charset=utf-8", 200},
        {"Application/JSON", 200},
        {"text/plain", 415},
        {"application/x-www-form-urlencoded", 415},
        {"multipart/form-data; boundary=x", 415},
        {"application/jsonp", 415},
    };
    // The two accepted types make an account each. With the one that Register makes at the end,
    // that explains the id three above me's.
    for (const auto& [type, status] : types)
        EXPECT_EQ(PostJson(Registration, "{}", {{"Content-Type", type}}).Status, status) << type;
    EXPECT_EQ(SendHttp(server->Port(), "POST", Registration, "{}").Status, 415);

    // What a refused call would have made is not there.
    EXPECT_EQ(Register().accountId, me.accountId + 3);
}

} // namespace
} // namespace Testing
