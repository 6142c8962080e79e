#pragma once

namespace Zavrinto::Game {

/// What the command line says about the game itself. The application's context owns it.
struct LaunchOptions {
    /// The developer tools are available.
    bool Dev = false;
    /// The master server was named with --server, which no remembered choice overrides.
    bool ServerGiven = false;
};

} // namespace Zavrinto::Game
