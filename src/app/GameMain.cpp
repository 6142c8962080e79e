/*
 * Runs the game from its command line to its exit code. Play builds the folder lock, the Runtime,
 * the main loop and the application in that order, adds a local server if the application needs
 * one, and then stays in the loop until it ends.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "engine/net/Network.h"
#include "engine/render/platform/MainLoop.h"
#include "engine/runtime/Runtime.h"
#include "server/LocalServer.h"
#include "server/design/SampleGame.h"

#include <cstdio>
#include <fmt/format.h>

using namespace Engine;
using namespace Zavrinto;

namespace {

void Play(const App::CommandLine& flags)
{
    // Declared first so that it is released last, once the Runtime and the server are done with
    // the folder.
    const App::DataFolderLock lock(flags.DataFolder);
    // Declared before the Runtime, so that the game is gone before its server.
    std::optional<Server::LocalServer> server;
    Runtime runtime({.PersistentDataPath = flags.DataFolder});
    MainLoop loop(runtime, {.Title = "Brimvale Town",
                            .Size = flags.Size,
                            .Headless = flags.Headless,
                            .QuitAfterSeconds = flags.QuitAfterSeconds,
                            .Screenshot = flags.Screenshot});

    App::Application application({.ServerUrl = flags.ServerUrl, .Dev = flags.Dev});
    if (application.NeedsLocalServer()) {
        server.emplace(Server::LocalServerOptions{.DataFolder = flags.DataFolder, .Dev = flags.Dev},
                       Server::LoadSampleGame());
        // The server's port is known only once it exists, and the mapping has to be there before
        // the game starts.
        Network::Instance().MapHostToLoopback(Server::LocalServer::Host, server->Port());
    }
    application.Start();
    loop.Run();
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = App::CommandLine::Parse(argc, argv);
    // A null pointer here means that parsed holds the flags, so the std::get below can't throw.
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;

    try {
        Play(std::get<App::CommandLine>(parsed));
    } catch (const std::exception& exception) {
        fmt::print(stderr, "kestro: {}\n", exception.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
