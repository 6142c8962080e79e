/*
 * Asks the backend directly, with no connection in between, and checks which account each answer
 * is booked to. The fixture builds a backend and registers one player through it, and the test
 * then sends requests with valid, missing and forged sessions. The owner has to follow the session
 * alone, whatever the path or the outcome.
 */
#include "server/Backend.h"
#include "tests/server/support/ServerTest.h"

namespace Testing {
namespace {

using namespace Zavrinto::Server;

/// The server's side of the wire without its listener, which shares its connections out by the owner of each answer.
class AnswerOwnerTest : public ServerTest {
protected:
    // The server is not started here. The player is registered through the same backend that the
    // test asks later, so its session is known there.
    AnswerOwnerTest()
    {
        backend.emplace(options, game);
        player = Login::FromJson(Post("/core/api/account/direct-play", "{}").Body);
    }

    HttpAnswer Post(const std::string& path, const std::string& body, const std::string& session = {})
    {
        return AnswerAtOnce(backend->Answer({.Method = "POST",
                                             .Path = path,
                                             .ContentType = "application/json",
                                             .SessionToken = session,
                                             .Body = body}));
    }

    std::optional<Backend> backend;
    Login player;
};

TEST_F(AnswerOwnerTest, AnAnswerNamesTheAccountOfAValidSessionAndNoOtherwise)
{
    const std::string account = std::to_string(player.accountId);
    const Zavrinto::Core::PortalPlayPayload login{.network = "ZAVRINTO_PORTAL",
                                                  .token = player.name + ":" + player.password};
    struct Case {
        std::string Path;
        std::string Body;
        std::string Session;
        std::string Owner;
    };
    // The unknown path still names the player, since the session is valid even if the request
    // fails. The login without a session names nobody, although its credentials are the player's:
    // what counts is the session that came in, not the account logged in to.
    for (const auto& [path, body, session, owner] : {
             Case{"/game/gamedesign/", "", player.sessionId, account},
             Case{"/core/api/account/support", "{}", player.sessionId, account},
             // After slow work as well.
             Case{"/core/api/account/play", login.ToJson(), player.sessionId, account},
             Case{"/core/api/account/play", login.ToJson(), "", ""},
             Case{"/core/api/account/support", "{}", "forged", ""},
             Case{"/no/such/path", "", player.sessionId, account},
         }) {
        const HttpAnswer answer = Post(path, body, session);
        EXPECT_EQ(answer.Owner, owner) << path << " " << session << " " << static_cast<int>(answer.Status);
    }
}

} // namespace
} // namespace Testing
