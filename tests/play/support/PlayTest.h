#pragma once

#include "engine/container/Container.h"
#include "game/features/tutorial/TutorialKeys.h"
#include "server/DrivenClock.h"
#include "tests/content/support/ViewDriver.h"
#include "tests/engine/support/TestEngine.h"

namespace Zavrinto::Server {
class LocalServer;
}

namespace Testing {

/// The whole game against its own server, on one driven clock and an empty folder, worked as a player can work it.
/// A logged error that the test has not taken fails it, and so does a text key on the screen. Whatever waits, and gives
/// up, throws with the labels that are shown.
class PlayTest : public EngineTest {
public:
    /// Set these before Start.
    struct Settings {
        Engine::Vector2Int Size{540, 960};
        Zavrinto::Core::Locale Language = Zavrinto::Core::Locale::en_US;
        /// The developer tools, and cheats on the server.
        bool Dev = false;
        /// A new player is led through the tutorials. Without, the game treats the player as one who has been
        /// through them all, so that a test can play freely from the start.
        bool Tutorials = false;
        /// With Tutorials, these are treated as behind the player all the same.
        std::vector<Zavrinto::Game::TutorialKeys> SkippedTutorials;
    } Options;

    /// Puts something between the game and its server: given the server's port, gives the one that the game dials.
    std::function<std::uint16_t(std::uint16_t serverPort)> Relay;

    PlayTest();
    ~PlayTest() override;

    /// Launches the game, and waits until its first world scene is in view.
    void Start();
    /// Returns before the first frame.
    void Launch();
    /// Quits as when the window is closed, lets time pass, and starts again on the same folder.
    void Restart(Engine::TimeSpan away = {});
    /// The same without the chance to save.
    void CrashAndRestart(Engine::TimeSpan away = {});
    /// The server runs from the beginning. Its data outlasts a stop.
    void StopServer();
    void StartServer();
    /// For a second player, who speaks to the server on the wire.
    std::uint16_t ServerPort() const { return _serverPort; }
    /// Another server on the same clock, with a folder of its own, at http://127.0.0.1 and the port it answers.
    std::uint16_t StartAnotherServer();

    /// Plays on for this long, in long frames.
    void LetPass(Engine::TimeSpan span);
    /// Minimises the game for this long.
    void PutAside(Engine::TimeSpan span);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 30);
    /// Until the city or a quarter is in view, with no loading screen left. It does not notice a switch to come.
    void WaitForWorld();
    void WaitForCity();
    void WaitForQuarter();
    bool IsInCity() const;
    bool IsInQuarter() const;

    // Objects are named as for ViewDriver.
    Engine::SceneObject& WaitFor(std::string_view path);
    bool IsShown(std::string_view path) const { return _views.IsShown(path); }
    std::string TextOf(std::string_view path);
    std::vector<std::string> Texts() const { return _views.Texts(); }
    /// Whether any label contains this.
    bool Shows(std::string_view text) const;

    /// Waits until the object is shown, at rest and uncovered; taps it through the input system; and lets the game
    /// settle. A disabled button, or one that a tutorial blocks, does not react.
    void Tap(std::string_view path);
    /// Also for an object of the world, which is tapped in the middle of its collider.
    void Tap(Engine::SceneObject& object);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    void PressBack();
    /// For other gestures, and for typing.
    TestInput Hand() { return TestInput(*this); }
    Engine::Vector2 ScreenPositionOf(Engine::SceneObject& object) const;

    /// See ViewDriver::Snapshot. Only with KESTRO_SHOTS set does the game draw at all.
    void Screenshot(const std::string& name) { _views.Snapshot(name); }

    /// Changes the player on the server, which shows after a Restart. Needs Options.Dev.
    void Cheat(const std::string& name, const std::map<std::string, std::string>& parameters = {});

    /// For checks and set-up: a service of the loaded world scene or of a context above it. A reload ends it.
    template <class T>
    T& Get() const
    {
        return InnermostContext().Resolve<T>();
    }

private:
    static Engine::Container& InnermostContext();
    bool IsLoadingScreenShown() const;
    void TapWhenReady(const std::function<Engine::SceneObject*()>& find, std::string_view what);
    void OnFrame();
    void CheckForRawKeys();
    void FinishTutorials(const std::vector<Zavrinto::Game::TutorialKeys>& only);
    void PointGameAtServer();

    ViewDriver _views{*this};
    Zavrinto::Server::DrivenClock _serverClock;
    std::unique_ptr<Zavrinto::Server::LocalServer> _server;
    std::uint16_t _serverPort = 0;
    std::vector<std::unique_ptr<Zavrinto::Server::LocalServer>> _otherServers;
    std::set<std::string> _reportedKeys;
};

} // namespace Testing
