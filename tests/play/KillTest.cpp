/*
 * Kills the game at random moments and checks that the player's progress survives. The first test
 * acts through the taps and steps of TownOnRecordTest and compares the levels shown with those the
 * server saved. The second runs the server and the game as separate programs, each owned by a
 * Child, and kills the game in real time. Both take their number of rounds from Kills and draw
 * from generators with fixed seeds, so the random choices repeat from run to run.
 */
#include "engine/storage/Files.h"
#include "tests/play/support/TownOnRecord.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that a child
// inherits the environment.
extern char** environ;

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// How many times a test kills the game; KESTRO_KILLS asks for more.
int Kills(int usual)
{
    // A set value replaces `usual`, also with a smaller number. atoi gives 0 for text that is no
    // number, and max lifts that to 1: "25" means 25 kills, "abc" one.
    const char* wanted = std::getenv("KESTRO_KILLS");
    return wanted ? std::max(1, std::atoi(wanted)) : usual;
}

/// A collection or an upgrade, as a player would make them: quickly, one after another.
void ActAtRandom(TownOnRecordTest& test, std::mt19937& random)
{
    // One to four actions; one draw in three collects, the others upgrade.
    const int actions = std::uniform_int_distribution(1, 4)(random);
    for (int action = 0; action < actions; ++action) {
        if (std::uniform_int_distribution(0, 2)(random) == 0)
            test.TapCollect();
        else
            test.TapUpgrade();
        // No pause after the last action, since the caller picks the time between it and the kill.
        if (action + 1 < actions)
            test.Step(std::uniform_int_distribution(1, 30)(random));
    }
}

// Works by bounds on the sum of levels. With 12 levels shown and 3 actions unacknowledged, the
// server must end up with 9 to 12: more than 12 means something was applied twice, fewer than 9
// that an acknowledged upgrade is gone.
TEST_F(TownOnRecordTest, AGameKilledAtAnyMomentLosesNoAcknowledgedActionAndRepeatsNone)
{
    StartWithCafeAndMoney();
    // Kept for the last check, as the bounds in the loop would also hold if not one upgrade ever
    // reached the server.
    const int before = TotalOf(Saved());
    std::mt19937 random(7);

    for (int kill = 0, kills = Kills(8); kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill + 1));
        ActAtRandom(*this, random);
        // Half of the time while the last call is under way, else up to well after its answer.
        Step(std::uniform_int_distribution(0, random() % 2 ? 1 : 120)(random));
        // Both numbers are read with no step between them, so they describe the same moment before
        // the crash.
        const int shown = TotalOf(ShownLevels());
        const int unacknowledged = static_cast<int>(Unacknowledged());

        // Now and then a window closed instead, which keeps the calls under way for the next start to send again.
        if (random() % 4 == 0)
            Runtime().NotifyQuit();
        CrashAndRestart(TimeSpan::FromSeconds(std::uniform_int_distribution(0, 600)(random)));
        // Actions still under way would change the saved levels during the comparison, so it waits
        // until none is left.
        WaitUntil([&] { return Unacknowledged() == 0; }, "the server to take every action");
        const Levels saved = Saved();
        // These are ASSERTs because each round builds on the state that the previous one left.
        ASSERT_EQ(ShownLevels(), saved) << "the game shows what the server keeps";
        ASSERT_LE(TotalOf(saved), shown) << "an upgrade was applied twice";
        ASSERT_GE(TotalOf(saved), shown - unacknowledged) << "an acknowledged upgrade was lost";
    }
    EXPECT_GT(TotalOf(Saved()), before) << "no upgrade got through";
}

/// A child process whose output goes to a file.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const fs::path& output)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Appending lets several children, one after another, write to the same file without
        // erasing what earlier ones said.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        // Must follow the opening of standard output: the actions run in order, and standard error
        // is to copy the file, not the parent's output.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // The pointers borrow from `arguments`, which outlives the spawn call. The list has to end
        // with a null pointer.
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // posix_spawn returns an error number instead of setting errno, and takes argv[0] as a
        // path without searching PATH. The actions are released before a failure is thrown.
        const int failed = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            throw std::runtime_error("Could not start " + arguments.front());
    }

    // Ends and reaps a child that is still running. Wait sets _pid to 0 once the child is reaped,
    // and the check matters because kill with 0 would signal the test's own process group.
    ~Child()
    {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    // Two copies would both kill and reap one process. This rules out moving as well, so a Child
    // is built in place, as with emplace below.
    Child(const Child&) = delete;

    /// The status of waitpid, or nothing when the child still runs after `seconds`.
    std::optional<int> Wait(double seconds)
    {
        // The loop polls before it looks at the clock, so Wait(0) still asks once. The steady
        // clock keeps the deadline independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        do {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = 0;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        return std::nullopt;
    }

    /// Whether it was still running.
    bool Kill(int signal)
    {
        // Wait(0) reaps a child that has already ended, so no signal goes to a process id that is
        // free again. After a successful Kill the caller still has to Wait for the status.
        const bool running = !Wait(0);
        if (running)
            ::kill(_pid, signal);
        return running;
    }

private:
    pid_t _pid = 0;
};

fs::path Program(const char* name)
{
    // On Linux this link names the running test program; replacing its file name expects the other
    // programs in the same folder.
    return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

/// The real programs, the server apart, in real time.
class KilledProgramTest : public ::testing::Test {
protected:
    fs::path ServerFolder() const { return _folder.Path() / "server"; }
    fs::path GameFolder() const { return _folder.Path() / "game"; }
    fs::path Log() const { return _folder.Path() / "log.txt"; }

    /// Starts the server, and gives its address once it listens.
    std::string StartServer()
    {
        // Port 0 lets the system pick a free port, so the address has to be read from what the
        // server prints.
        const fs::path said = _folder.Path() / "server.txt";
        _server.emplace(std::vector<std::string>{Program("kestro-server"), "--port", "0", "--data-dir", ServerFolder()},
                        said);
        // 1500 polls of 20 ms give the server about 30 seconds.
        for (int poll = 0; poll < 1500; ++poll) {
            const std::string text = Files::Read(said).value_or("");
            const std::size_t start = text.find("http://");
            // The full stop and line break mark a completely written address; without them half of
            // one could be read.
            const std::size_t end = text.find(".\n", start);
            if (start != std::string::npos && end != std::string::npos)
                return text.substr(start, end - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error("The server did not start: " + Files::Read(said).value_or(""));
    }

    // Each run gets the same data folder, which is how a later run finds the player of an earlier
    // one.
    std::vector<std::string> Game(const std::string& server, std::vector<std::string> more = {}) const
    {
        std::vector<std::string> arguments{Program("kestro"), "--headless", "--data-dir",
                                           GameFolder(),      "--server",   server};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    /// Plays until it quits by itself, and gives what it said.
    std::string PlayAndQuit(const std::string& server, double seconds)
    {
        const fs::path said = _folder.Path() / "quit.txt";
        // Child appends, so an old file would mix the output of an earlier run into this one.
        fs::remove(said);
        Child game(Game(server, {"--quit-after", fmt::format("{}", seconds)}), said);
        // The extra minute covers booting and shutting down around the playing time.
        const std::optional<int> status = game.Wait(seconds + 60);
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "it did not quit cleanly";
        return Files::Read(said).value_or("");
    }

    void StopServer()
    {
        // Only asks the server to stop; the clean exit is checked next. By the reset Wait has
        // reaped the process, so the destructor has nothing left to kill.
        ASSERT_TRUE(_server->Kill(SIGTERM)) << "the server stopped by itself";
        const std::optional<int> status = _server->Wait(30);
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the server did not stop cleanly";
        _server.reset();
    }

    TemporaryFolder _folder;
    // Declared after _folder and therefore destroyed first, so the server is gone before the
    // folder it writes to.
    std::optional<Child> _server;
};

// The first run registers one account, and after the kills there must still be one: a game that
// lost its credentials would have registered another.
TEST_F(KilledProgramTest, StartsAgainAfterEveryKillAndKeepsItsPlayer)
{
    const std::string server = StartServer();
    EXPECT_EQ(PlayAndQuit(server, 3), "");
    ASSERT_EQ(SavedAccounts(ServerFolder()), 1);

    std::mt19937 random(23);
    for (int kill = 0, kills = Kills(4); kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill + 1));
        Child game(Game(server), Log());
        // From the first steps of the boot to some seconds of play.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 6000)(random)));
        ASSERT_TRUE(game.Kill(SIGKILL)) << "the game stopped by itself: " << Files::Read(Log()).value_or("");
        // Waits for the killed game to be gone before the next one uses the same data folder. How
        // it ended doesn't matter here.
        ASSERT_TRUE(game.Wait(30));
    }

    EXPECT_EQ(PlayAndQuit(server, 5), "");
    // Stopped before the accounts are counted, so the folder is read while no server writes to it.
    StopServer();
    EXPECT_EQ(SavedAccounts(ServerFolder()), 1) << "the game lost its credentials and registered anew";
    EXPECT_EQ(Files::Read(Log()).value_or(""), "") << "a killed game complained";
}

} // namespace
} // namespace Testing
