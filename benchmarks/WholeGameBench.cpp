#include "benchmarks/Budget.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/platform/MainLoop.h"
#include "engine/time/Time.h"
#include "game/world/billboards/BillboardAtlas.h"
#include "tests/play/support/GrownTown.h"
#include "tests/play/support/PlayTest.h"

#include <SDL2/SDL_events.h>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

using namespace Engine;
using namespace Testing;
namespace fs = std::filesystem;

constexpr int FramesToSettle = 90;
constexpr int MeasuredFrames = 300;
/// Long enough frames for an hour of play to draw in a minute or so.
constexpr double HourFrameSeconds = 6;
constexpr int UnlimitedFrameRate = 10'000;
constexpr auto MinimizedTime = std::chrono::seconds(3);

double Seconds(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ResidentMegabytes()
{
    double total = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> total >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / (1 << 20);
}

/// What a process spends before its main function, which a forked one is spared.
double SecondsToLoadTheProgram()
{
    const std::string command = (fs::read_symlink("/proc/self/exe").parent_path() / "kestro").string();
    const double start = Seconds();
    Bench::InOwnProcess([&] {
        if (std::freopen("/dev/null", "w", stdout))
            execl(command.c_str(), "kestro", "--version", nullptr);
    });
    return Seconds() - start;
}

void PushWindowEvent(SDL_WindowEventID kind)
{
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
    SDL_PushEvent(&event);
}

class Game : public PlayTest {
public:
    void SaveTo(const fs::path& folder)
    {
        Runtime().NotifyQuit();
        StopServer();
        fs::copy(DataPath(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::ofstream(folder / "time") << (Time::UtcNow() - _birth).TotalSeconds();
    }

    /// Starts on the saved folder, in a window of the usual size, and returns at the first playable frame.
    void PlayFrom(const fs::path& folder)
    {
        StopServer();
        fs::copy(folder, DataPath(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        double age = 0;
        std::ifstream(folder / "time") >> age;
        Runtime().SkipTime(TimeSpan::FromSeconds(age));
        TestEngine::Restart();
        StartServer();

        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        _loop.emplace(Runtime(), MainLoopOptions{.Size = Options.Size});
        Launch();
        RunWhile([this] { return !IsInCity() && !IsInQuarter(); });
    }

    /// Runs the real main loop, and asks after each frame whether to go on.
    void RunWhile(const std::function<bool()>& goOn) { _loop->RunWhile(goOn); }

    /// Goes into the unfinished quarter, where there is one, and lets the opening animations end.
    void Settle()
    {
        if (IsInCity() && EnterUnfinishedQuarter(*this))
            RunWhile([this] { return !IsInQuarter(); });
        RunFrames(FramesToSettle);
    }

    void RunFrames(int count)
    {
        RunWhile([&] { return --count > 0; });
    }

private:
    void TestBody() override {}

    DateTime _birth = Time::UtcNow();
    std::optional<MainLoop> _loop;
};

void MeasureWithRasteriser(const std::string& place, const fs::path& save)
{
    const double start = Seconds() - SecondsToLoadTheProgram();
    Game game;
    game.PlayFrom(save);
    Bench::AtMost(place + ": from the start to the first playable frame", Seconds() - start, 1.5, "s");

    game.Settle();
    Screen::SetTargetFrameRate(UnlimitedFrameRate);
    const double firstFrame = Seconds();
    game.RunFrames(MeasuredFrames);
    Bench::AtLeast(place + ": frame rate", MeasuredFrames / (Seconds() - firstFrame), 30, "fps");
    Bench::AtMost(place + ": draw calls", Graphics::Statistics().DrawCalls, 150, "");
    Bench::AtMost(place + ": resident memory", ResidentMegabytes(), 250, "MB");

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    double load = 0;
    std::jthread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double busy = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        std::this_thread::sleep_for(MinimizedTime);
        load = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - busy) / MinimizedTime.count();
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    game.RunFrames(1);
    player.join();
    Bench::AtMost(place + ": minimised", 100 * load, 2, "% core");

    // Measured while really drawing: Mesa's driver that draws nothing never frees the storage of streamed buffers.
    const double before = ResidentMegabytes();
    game.RunFor(TimeSpan::FromHours(1).TotalSeconds(), HourFrameSeconds);
    Bench::AtMost(place + ": memory growth in an hour", 100 * (ResidentMegabytes() / before - 1), 5, "%");
}

/// Mesa then accepts every call and draws nothing.
void MeasureWithoutRasteriser(const std::string& place, const fs::path& save)
{
    setenv("GALLIUM_NOOP", "1", 1);
    // The driver that draws nothing would otherwise hand every call to a thread of its own, which the software
    // rasteriser that the game draws with does not: the calls' cost on the main thread is then what it is in play.
    setenv("GALLIUM_THREAD", "0", 1);
    Game game;
    game.PlayFrom(save);
    game.Settle();

    // The play driver's own checks run earlier in this phase.
    double frameStart = 0;
    Owner stopwatch;
    game.Runtime().On(FramePhase::Messages).Add(&stopwatch, [&] { frameStart = Seconds(CLOCK_THREAD_CPUTIME_ID); });
    std::vector<double> milliseconds;
    game.RunWhile([&] {
        milliseconds.push_back(1000 * (Seconds(CLOCK_THREAD_CPUTIME_ID) - frameStart));
        return milliseconds.size() < MeasuredFrames;
    });
    std::ranges::sort(milliseconds);
    Bench::AtMost(place + ": own code a frame, median", milliseconds[MeasuredFrames / 2], 1, "ms");
    Bench::AtMost(place + ": own code a frame, 99th percentile", milliseconds[MeasuredFrames * 99 / 100], 3, "ms");
}

void Measure(const std::string& place, int quarters, LastQuarter last)
{
    const TemporaryFolder save;
    Bench::InOwnProcess([&] {
        Game game;
        GrowTown(game, quarters, last);
        game.SaveTo(save.Path());
    });
    // Once through warms the caches, the game's and the graphics driver's. The billboards' pictures reach their cache
    // only a while after they were drawn, so this run lasts that long.
    Bench::InOwnProcess([&] {
        Game game;
        game.PlayFrom(save.Path());
        game.Settle();
        game.RunFor(Zavrinto::Game::BillboardAtlas::SerializeDelaySeconds + 1, 0.25);
        game.SaveTo(save.Path());
    });
    Bench::InOwnProcess([&] { MeasureWithRasteriser(place, save.Path()); });
    Bench::InOwnProcess([&] { MeasureWithoutRasteriser(place, save.Path()); });
}

} // namespace

KESTRO_BENCHMARK(GameInAFullQuarter)
{
    Measure("full quarter", 11, LastQuarter::UnderConstruction);
}

KESTRO_BENCHMARK(GameInTheGrownCity)
{
    Measure("grown city", 14, LastQuarter::Completed);
}
