/*
 * Sends made-up requests to an in-process backend that is built once and keeps its state between
 * inputs. Two selector bytes choose the endpoint and the session token, and the rest is the body.
 */
#include "game/network/wire/RequestMapping.h"
#include "server/Backend.h"
#include "server/LocalServer.h"
#include "server/design/SampleGame.h"
#include "tests/fuzz/Fuzz.h"
#include "zavcore/portal/PortalPayloads.h"

#include <filesystem>
#include <unistd.h>

namespace {

namespace Server = Zavrinto::Server;
namespace Game = Zavrinto::Game;

// The process id keeps parallel runs apart, and leftovers under the same id are removed first.
std::filesystem::path EmptyFolder()
{
    auto folder = std::filesystem::temp_directory_path() / ("kestro-fuzz-server-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

/// A server with one registered player, kept for the whole run as a real one would be.
struct PlayedServer {
    PlayedServer() : Backend({.DataFolder = Folder, .OnError = [](const std::string&) {}}, Sample)
    {
        // Logging in through the normal endpoint yields a session that the backend itself issued.
        const auto login = Server::AnswerAtOnce(Backend.Answer({.Method = "POST",
                                                                .Path = "/core/api/account/direct-play",
                                                                .ContentType = "application/json",
                                                                .Body = "{}"}));
        Session = Zavrinto::Core::PortalPlayResponsePayload::FromJson(login.Body).sessionId;
    }
    ~PlayedServer() { std::filesystem::remove_all(Folder); }

    // Members are initialised in this order, and Backend is built from Folder and Sample, so both
    // must stay above it.
    std::filesystem::path Folder = EmptyFolder();
    Server::SampleGame Sample = Server::LoadSampleGame();
    Server::Backend Backend;
    std::string Session;
};

} // namespace

/// The first byte chooses the endpoint, the second whether the caller shows the session; the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PlayedServer server;
    if (size < 2)
        return 0;
    const auto endpoints = Game::RequestMapping::Endpoints();
    const Game::Endpoint& endpoint = endpoints[data[0] % endpoints.size()];
    const std::string_view body = Fuzz::Text(data + 2, size - 2);
    // An odd second byte sends the real session. An even one sends a prefix of the body as long as
    // its high four bits say: 0x30 takes three bytes, 0x00 none.
    Server::HttpRequest request{
        .Method = std::string(Game::RequestMapping::NameOf(endpoint.Method)),
        .Path = std::string(endpoint.Path),
        .Host = Server::LocalServer::Host,
        .SessionToken = (data[1] & 1) != 0 ? server.Session : std::string(body.substr(0, data[1] >> 4)),
        .Body = std::string(body),
    };
    (void)server.Backend.Answer(request);
    return 0;
}
