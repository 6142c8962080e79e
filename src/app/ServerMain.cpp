/*
 * Runs the local server as a program of its own until it is told to stop. Main reads the options
 * over their defaults, and Serve blocks the stop signals, builds the server and sleeps until one
 * of them arrives.
 */
#include "server/LocalServer.h"
#include "server/design/SampleGame.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

using namespace Zavrinto::Server;

/// Not the game's own folder, so that the game can run beside this server.
std::filesystem::path DefaultDataFolder()
{
    constexpr char Name[] = "brimvale-town-server";
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::filesystem::path(dataHome) / Name;
    // Without HOME the folder lies under the current directory.
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / Name;
}

/// Threads started afterwards inherit the mask, which leaves these signals to sigwait.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const LocalServerOptions& options)
{
    // Has to come before the server is built: a thread started earlier would leave the signals
    // unblocked, and one of them could end the process without running destructors.
    const sigset_t stopSignals = BlockStopSignals();
    const LocalServer server(options, LoadSampleGame());
    // std::endl flushes, so the address shows before the wait even when the output is piped.
    std::cout << "Serving Brimvale Town at " << server.Url() << (options.Dev ? ", with cheats" : "") << ".\n"
              << "Play with: kestro --server " << server.Url() << "\nStop with Ctrl+C." << std::endl;

    int received = 0;
    // Returns on either signal, after which the server is destroyed by leaving the scope.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
try {
    LocalServerOptions options{.DataFolder = DefaultDataFolder(), .Port = LocalServer::DefaultPort};
    CLI::App app("The local server of Brimvale Town. It listens on 127.0.0.1 only.", "kestro-server");
    app.add_option("--port", options.Port, "The port; 0 takes any free one")->type_name("N")->capture_default_str();
    app.add_option("--data-dir", options.DataFolder, "Where accounts and games are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_flag("--dev", options.Dev, "Accept cheats");
    // Returns from main after printing help or an error, so no server starts then.
    CLI11_PARSE(app, argc, argv);

    Serve(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kestro-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
