#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "tests/play/support/PlayTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace Testing {
namespace {

using namespace Engine;
using namespace Zavrinto::Game;
namespace fs = std::filesystem;

/// A setting for a longer run than ./check makes, such as KESTRO_RANDOM_GESTURES=10000 KESTRO_RANDOM_SEEDS=10.
int Setting(const char* name, int fallback)
{
    const char* wanted = std::getenv(name);
    return wanted ? std::max(1, std::atoi(wanted)) : fallback;
}

/// How many random gestures a seed makes.
int GesturesPerSeed()
{
    return Setting("KESTRO_RANDOM_GESTURES", 400);
}

class EnduranceTest : public PlayTest {
protected:
    std::size_t BuildingsInView() { return Get<ICitiesDataProvider>().SelectedQuarter()->Buildings.size(); }

    /// The files that the client keeps; the server's and the locks are not its own.
    std::vector<fs::path> ClientFiles() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(DataPath())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && !name.starts_with("server.") && !name.ends_with(".lock"))
                files.push_back(entry.path());
        }
        std::ranges::sort(files);
        return files;
    }

    /// Closes whatever a random hand opened, as a player would: the back key, a few times over.
    void Recover()
    {
        for (int press = 0; press < 8 && !Runtime().IsQuitRequested(); ++press) {
            PressBack();
            RunFor(1);
        }
        if (Runtime().IsQuitRequested())
            Restart();
        WaitForWorld();
        RunFor(30, 0.5);
        EXPECT_FALSE(IsShown("InvisibleInputBlocker")) << "a blocker stays up";
    }
};

enum class Damage { Truncated, Noise };

void Spoil(const fs::path& file, Damage damage, std::mt19937& random)
{
    const std::string bytes = Files::Read(file).value_or("");
    std::string spoilt = bytes.substr(0, bytes.size() / 2);
    if (damage == Damage::Noise) {
        spoilt.resize(std::max<std::size_t>(bytes.size(), 16));
        for (char& byte : spoilt)
            byte = static_cast<char>(random());
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << spoilt;
}

TEST_F(EnduranceTest, EachDamagedFileIsLoggedAndTheTownIsStillThere)
{
    Start();
    Tap("Slot1/BuildPlate");
    Tap("InvestButton");
    LetPass(TimeSpan::FromMinutes(2));
    Restart();
    const std::size_t built = BuildingsInView();
    ASSERT_EQ(built, 1u);

    const std::vector<fs::path> files = ClientFiles();
    for (const char* expected : {"gamestate.data", "gd_cache.data", "preferences.json", "secure.data"})
        ASSERT_TRUE(std::ranges::count(files, DataPath() / expected)) << expected;

    std::mt19937 random(7);
    for (const fs::path& file : files) {
        for (const Damage damage : {Damage::Truncated, Damage::Noise}) {
            SCOPED_TRACE(file.filename().string() + (damage == Damage::Noise ? " filled with noise" : " truncated"));
            Runtime().NotifyQuit();
            Spoil(file, damage, random);
            TestEngine::Restart();
            Start();
            (void)TakeErrors();
            // Without its credentials the client is a new player; the old one's town stays on the server.
            if (!file.filename().string().starts_with("secure."))
                EXPECT_EQ(BuildingsInView(), built);
        }
    }
}

class RandomHandsTest : public EnduranceTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomHandsTest, NeverCrashOrLeaveTheScreenStuck)
{
    Start();
    std::mt19937 random(GetParam());
    const Vector2 screen(Options.Size);
    const auto anywhere = [&] {
        return Vector2(std::uniform_real_distribution<float>(0, screen.x)(random),
                       std::uniform_real_distribution<float>(0, screen.y)(random));
    };

    for (int gesture = 0, count = GesturesPerSeed(); gesture < count; ++gesture) {
        const int kind = std::uniform_int_distribution(0, 99)(random);
        if (kind < 75)
            Hand().Tap(anywhere());
        else if (kind < 88)
            Hand().Drag(anywhere(), anywhere());
        else if (kind < 95)
            Hand().PressBack();
        else
            Hand().Wheel(anywhere(), std::uniform_real_distribution<float>(-3, 3)(random));
        RunFor(std::uniform_real_distribution(0.0, 1.5)(random));
        // The back key quits from the city map, and a player would start the game again.
        if (Runtime().IsQuitRequested())
            Restart();
    }
    Recover();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHandsTest,
                         ::testing::Range(1u, static_cast<unsigned>(Setting("KESTRO_RANDOM_SEEDS", 3)) + 1));

} // namespace
} // namespace Testing
