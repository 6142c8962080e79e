/*
 * Runs the whole game inside a test against a local server, and drives it through the screen. The
 * constructor starts the server, Launch points the game at it and starts the application, and
 * Start also waits for the world. From then on OnFrame keeps the server's clock in step, finishes
 * unwanted tutorials and looks for raw text keys. Taps on objects wait in TapWhenReady, and a wait
 * that runs out throws with the texts on the screen.
 */
#include "tests/play/support/PlayTest.h"

#include "app/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/net/Network.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/features/tutorial/TutorialMessages.h"
#include "game/network/INetworkGateway.h"
#include "game/network/wire/RequestMapping.h"
#include "game/world/layout/CityGroupPositionsRegistry.h"
#include "game/world/layout/CityGroupScenePositions.h"
#include "modules/camera/CameraController.h"
#include "schema/modules/cheat.pb.h"
#include "server/LocalServer.h"
#include "server/design/SampleGame.h"
#include "tests/engine/support/NetworkWait.h"
#include "zavcore/localization/LocalizationService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/UiPresenter.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;

namespace {

/// Well within the socket's heart-beat.
constexpr double LongFrameSeconds = 1;
constexpr int FramesBetweenKeyChecks = 20;
/// In pixels a frame: a button that only bobs or pulses counts as still.
constexpr float RestingSpeed = 1;

const Server::SampleGame& TheGame()
{
    // Loaded once, at the first call, and used for each server that is started in this process.
    static const Server::SampleGame game = Server::LoadSampleGame();
    return game;
}

/// The tutorial's blocker covers nothing, as it passes on the taps that it allows.
bool IsCovered(const SceneObject& object, Vector2 position)
{
    // The first hit that is not the blocker decides. A hit on a child of the object, such as its
    // label, or on a parent counts as the object itself. With no such hit, a UI object counts as
    // covered, since nothing there would take the tap, while an object of the world counts as
    // free.
    for (const SceneObject* hit : EventSystem::Current().RaycastAll(position)) {
        if (hit->Path().find("TutorialInputBlocker") == std::string::npos)
            return !hit->IsChildOf(object) && !object.IsChildOf(*hit);
    }
    return object.GetComponent<RectTransform>() != nullptr;
}

/// A view takes no taps while it opens or closes.
bool IsInMovingView(const SceneObject& object)
{
    const auto* view = object.GetComponentInParent<Core::UiPresenter>();
    return view && !view->Interactable();
}

bool IsOnScreen(Vector2 position)
{
    return position.x >= 0 && position.y >= 0 && position.x < Screen::Size().x && position.y < Screen::Size().y;
}

} // namespace

PlayTest::PlayTest() : _serverClock(Time::UtcNow())
{
    StartServer();
}

PlayTest::~PlayTest()
{
    // Ends the game while its server, and this object, are still there.
    TestEngine::Restart();
}

void PlayTest::Start()
{
    Launch();
    WaitForWorld();
}

void PlayTest::Launch()
{
    Screen::SetSize(Options.Size.x, Options.Size.y);
    Graphics::Settings().AllowHeadlessContext = std::getenv("KESTRO_SHOTS") != nullptr;
    // Ahead of the network's own hook, so that the server has the frame's time when a request leaves.
    Runtime().On(FramePhase::Messages).Add(this, &PlayTest::OnFrame);
    RunInLockstepWithNetwork();
    // The constructor started the server before a derived test could set its options, so Dev needs
    // a new one. A server that the test has stopped stays stopped.
    if (_server && Options.Dev) {
        StopServer();
        StartServer();
    }
    PointGameAtServer();

    App::Application({.Dev = Options.Dev}).Start();
    if (Options.Language != Settings().Language)
        _views.UseLanguage(Options.Language);
}

void PlayTest::Restart(TimeSpan away)
{
    // This notice is all that sets a proper quit apart from a crash.
    Runtime().NotifyQuit();
    CrashAndRestart(away);
}

void PlayTest::CrashAndRestart(TimeSpan away)
{
    Runtime().SkipTime(away);
    TestEngine::Restart();
    Start();
}

void PlayTest::StopServer()
{
    _server.reset();
}

void PlayTest::StartServer()
{
    const auto onError = [](const std::string& message) { ADD_FAILURE() << "The server failed: " << message; };
    // The clock goes in by reference, so the server sees each time that OnFrame sets. The data
    // folder is the same at each start, so a new server works on what the last one left there.
    _server = std::make_unique<Server::LocalServer>(
        Server::LocalServerOptions{
            .DataFolder = DataPath(), .Dev = Options.Dev, .Clock = std::ref(_serverClock), .OnError = onError},
        TheGame());
    _serverPort = _server->Port();
    // In the constructor there may be no network yet; Launch then points the game at the server.
    if (TryGlobal<Network>())
        PointGameAtServer();
}

std::uint16_t PlayTest::StartAnotherServer()
{
    const auto onError = [](const std::string& message) { ADD_FAILURE() << "A server failed: " << message; };
    // Each further server has a folder of its own, "server-1" for the first. The game is not
    // pointed at it: the caller gets the port to use.
    const auto folder = DataPath() / ("server-" + std::to_string(_otherServers.size() + 1));
    _otherServers.push_back(std::make_unique<Server::LocalServer>(
        Server::LocalServerOptions{
            .DataFolder = folder, .Dev = Options.Dev, .Clock = std::ref(_serverClock), .OnError = onError},
        TheGame()));
    return _otherServers.back()->Port();
}

void PlayTest::PointGameAtServer()
{
    // Relay, when set, is given the server's own port and returns the one that the game connects
    // to instead.
    Network::Instance().MapHostToLoopback(Server::LocalServer::Host, Relay ? Relay(_serverPort) : _serverPort);
}

void PlayTest::LetPass(TimeSpan span)
{
    const double seconds = span.TotalSeconds();
    // A span of 90.25 seconds runs as 90 seconds in frames of one second, then a quarter of a
    // second in frames of the usual length.
    const double remainder = std::fmod(seconds, LongFrameSeconds);
    RunFor(seconds - remainder, LongFrameSeconds);
    RunFor(remainder);
}

void PlayTest::PutAside(TimeSpan span)
{
    Runtime().Suspend(span);
    _views.Settle();
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds)
{
    // Throws instead of recording a failure, so that the test stops at this step, and so that
    // GuidedJourney::PlayUntil can catch it when a tutorial has cut a move short.
    if (!RunUntil(condition, seconds))
        throw std::runtime_error(
            fmt::format("Waited in vain for {}. The screen shows: {}", what, fmt::join(Texts(), " | ")));
    CheckForRawKeys();
}

void PlayTest::WaitForWorld()
{
    WaitUntil([this] { return IsInCity() || IsInQuarter(); }, "the world");
    _views.Settle();
}

void PlayTest::WaitForCity()
{
    WaitUntil([this] { return IsInCity(); }, "the city");
    _views.Settle();
}

void PlayTest::WaitForQuarter()
{
    WaitUntil([this] { return IsInQuarter(); }, "a quarter");
    _views.Settle();
}

bool PlayTest::IsInCity() const
{
    // The city and a quarter are told apart by which of two registries the world's context
    // resolves. Either counts only once no loading screen is shown.
    return InnermostContext().TryResolve<Game::CityGroupPositionsRegistry>() && !IsLoadingScreenShown();
}

bool PlayTest::IsInQuarter() const
{
    return InnermostContext().TryResolve<Game::CityGroupScenePositions>() && !IsLoadingScreenShown();
}

bool PlayTest::IsLoadingScreenShown() const
{
    return IsShown("GameLoadingScreen") || IsShown("SwitchStateLoadingScreen");
}

SceneObject& PlayTest::WaitFor(std::string_view path)
{
    WaitUntil([&] { return IsShown(path); }, path);
    return _views.Find(path);
}

std::string PlayTest::TextOf(std::string_view path)
{
    WaitFor(path);
    return _views.TextOf(path);
}

bool PlayTest::Shows(std::string_view text) const
{
    // Searches label by label, so words split over two labels are not found, and case matters.
    return std::ranges::any_of(Texts(),
                               [&](const std::string& label) { return label.find(text) != std::string::npos; });
}

void PlayTest::Tap(std::string_view path)
{
    // Looks the path up again at each check, so an object that is rebuilt meanwhile is still
    // found.
    TapWhenReady([&] { return _views.TryFind(path); }, path);
}

void PlayTest::Tap(SceneObject& object)
{
    // The object may be destroyed while the tap waits. The handle then gives null, and the wait
    // runs out instead of touching it.
    const Handle<SceneObject> handle = &object;
    TapWhenReady([&] { return handle.Get(); }, object.Path());
}

void PlayTest::TapWhenReady(const std::function<SceneObject*()>& find, std::string_view what)
{
    std::optional<Vector2> position;
    const auto isTappable = [&] {
        SceneObject* object = find();
        // Keeps the position from check to check to measure the speed: a step from x 100 to 100.4
        // counts as still, one from 100 to 103 does not. A first check can't succeed, having
        // nothing to compare with, and nor can the first one after the object was missing. Whether
        // a button is interactable is left to the caller.
        const auto before = std::exchange(position, object ? std::optional(ScreenPositionOf(*object)) : std::nullopt);
        return object && before && glm::distance(*before, *position) < RestingSpeed && IsOnScreen(*position) &&
               !IsCovered(*object, *position) && !IsInMovingView(*object);
    };
    WaitUntil(isTappable, fmt::format("{} to be on screen, still and uncovered", what));
    Hand().Tap(*position);
    _views.Settle();
}

void PlayTest::Drag(Vector2 from, Vector2 to)
{
    Hand().Drag(from, to);
    _views.Settle();
}

void PlayTest::PressBack()
{
    _views.PressBack();
}

Vector2 PlayTest::ScreenPositionOf(SceneObject& object) const
{
    if (object.GetComponent<RectTransform>())
        return TestInput::CenterOf(object);

    // An object of the world is tapped at the middle of its collider, or of one among its
    // children, and at its own position only when there is none.
    const auto* collider = object.GetComponentInChildren<Collider>();
    const Vector3 point = collider ? collider->WorldBounds().Center : object.Position();
    return Require(Camera::Main(), "The world camera").WorldToScreenPoint(point);
}

void PlayTest::Cheat(const std::string& name, const std::map<std::string, std::string>& parameters)
{
    CheatDTO request;
    request.set_type(name);
    for (const auto& [key, value] : parameters) {
        CheatParamDTO& parameter = *request.add_parameters();
        parameter.set_key(key);
        parameter.set_value(value);
    }
    // Shared with the callback, as the answer may come after the wait has thrown and this method
    // has been left.
    const auto answered = std::make_shared<bool>(false);
    Get<Game::INetworkGateway>().Request(Game::RequestMapping::DevCheat(request),
                                         {this, [answered] { *answered = true; }});
    WaitUntil([&] { return *answered; }, "the cheat " + name);
}

Container& PlayTest::InnermostContext()
{
    // A tutorial's scene may have been loaded after the world's, and can't see into it.
    for (Scene* scene : SceneManager::Instance().Scenes()) {
        if (scene->Context().TryResolve<Modules::CameraController>())
            return scene->Context();
    }
    return SceneManager::Instance().MainScene().Context();
}

void PlayTest::OnFrame()
{
    _serverClock.Set(Time::UtcNow());
    if (Time::FrameCount() % FramesBetweenKeyChecks == 0)
        CheckForRawKeys();
    // Repeated in each frame, as a tutorial may trigger at any moment. An empty list stands for
    // all of them.
    if (!Options.Tutorials)
        FinishTutorials({});
    else if (!Options.SkippedTutorials.empty())
        FinishTutorials(Options.SkippedTutorials);
}

/// All of them when `only` is empty.
void PlayTest::FinishTutorials(const std::vector<Game::TutorialKeys>& only)
{
    using namespace Game;
    const auto isFinishing = [&only](TutorialKeys key) {
        return key != TutorialKeys::None && (only.empty() || std::ranges::find(only, key) != only.end());
    };
    for (Scene* scene : SceneManager::Instance().Scenes()) {
        auto* data = scene->Context().TryResolve<ITutorialDataProvider>();
        auto* service = scene->Context().TryResolve<ITutorialService>();
        // Passes over a scene that lacks one of the two, or where no tutorial runs or may start.
        // The first scene that gets past here, and whose tutorial is not one to keep, is the last
        // one handled.
        if (!data || !service || !(data->IsTutorialRunning() || data->IsTutorialTriggeringAllowed()))
            continue;
        const bool running = std::ranges::any_of(EnumValues<TutorialKeys>(), [&](TutorialKeys key) {
            return isFinishing(key) && data->IsTutorialRunning(key);
        });
        if (running)
            service->StopAndFinishTutorial(true, true);
        else if (data->IsTutorialRunning())
            return; // Marking another finished would end this one too.
        // Marks those that have not begun as well, so that they don't start later. Finished ones
        // are left out, so the following frames don't send them again.
        for (const TutorialKeys key : EnumValues<TutorialKeys>()) {
            if (isFinishing(key) && !data->IsTutorialFinished(key))
                service->SetTutorialFinished(key, true);
        }
        // A tutorial stopped halfway may have left the bottom interface disabled, so it is
        // switched on again.
        if (running)
            scene->Context().Resolve<Core::IMessageHubService>().Publish(
                TutorialMessages::EnableBottomInterfaceMessage{.Enable = true});
        return;
    }
}

void PlayTest::CheckForRawKeys()
{
    for (const std::string& text : Texts()) {
        // The set has each text reported once, though it may stay on the screen for many checks.
        // The test goes on after the failure.
        if (text.find("Base.") != std::string::npos && _reportedKeys.insert(text).second)
            ADD_FAILURE() << "A text key is on the screen: " << text;
    }
}

} // namespace Testing
