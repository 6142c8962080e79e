#pragma once

#include <string>

namespace Zavrinto::App {

struct ApplicationOptions {
    /// Empty for the build's own master server.
    std::string ServerUrl;
    bool Dev = false;
};

/// The game on the current Runtime, as the program and the play tests both run it. The Runtime owns all that it makes,
/// and whoever steps the Runtime runs the game.
class Application {
public:
    /// Registers the content and installs the application's context.
    explicit Application(const ApplicationOptions& options);

    /// Whether the master server is the one that comes with the game, which the caller then has to provide.
    bool NeedsLocalServer() const;
    /// Starts the application's context. The main scene loads, and boots, in the following frames.
    void Start();
};

} // namespace Zavrinto::App
