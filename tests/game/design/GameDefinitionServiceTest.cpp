/*
 * Checks how the game design is cached between starts. An update with content is parsed, announced
 * and stored as a file, with its checksum kept in the preferences; an empty update means the
 * cached file is still current and gets parsed instead. The cached checksum counts only while file
 * and preference agree, and otherwise reads "invalid". Restarting the context within a test stands
 * for the next start of the game.
 */
#include "game/design/GameDefinitionService.h"

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/design/GameDefinitionMessages.h"
#include "game/design/GameDesignInstaller.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/CityDefinition.h"
#include "game/network/wire/WireFormatError.h"
#include "tests/game/support/SampleDesign.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Zavrinto::Game {
namespace {

using namespace Engine;
using Updated = GameDefinitionMessages::GameDefinitionUpdated;

class DesignCache : public Testing::CoreTest {
protected:
    DesignCache() { Context().Install<GameDesignInstaller>(); }

    // A restart needs the installer again before the services can be resolved.
    void StartAgain()
    {
        Restart();
        Context().Install<GameDesignInstaller>();
    }

    IGameDefinitionService& Service() { return Context().Resolve<IGameDefinitionService>(); }
    bool HasCity() { return Context().Resolve<IGameDefinitionDataProvider>().Get<CityDefinition>("city.default"); }

    const GameDesignResponse design = Testing::SampleDesign();
    // An empty response, which tells the service that the cached design is still current.
    const GameDesignResponse unchanged;
};

TEST_F(DesignCache, TheSecondStartNeedsNoDownload)
{
    EXPECT_EQ(Service().GetCachedChecksum(), "invalid");
    Service().UpdateGameDefinitions(design);
    EXPECT_TRUE(HasCity());
    EXPECT_EQ(Files::Read(DataPath() / "gd_cache.data"), design.SerializeAsString());

    StartAgain();
    // Recorded after the restart, so the single message expected below comes from the cached load.
    const auto& updates = Record<Updated>();
    EXPECT_EQ(Service().GetCachedChecksum(), design.checksum());
    // Reading the checksum doesn't load the design; the definitions appear with the update that
    // follows.
    EXPECT_FALSE(HasCity());
    Service().UpdateGameDefinitions(unchanged);
    EXPECT_TRUE(HasCity());
    EXPECT_EQ(updates.size(), 1u);

    StartAgain();
    EXPECT_TRUE(Service().RestoreGameDefinitions());
    EXPECT_TRUE(HasCity());
}

TEST_F(DesignCache, ADamagedFileIsDownloadedAgain)
{
    const std::string whole = design.SerializeAsString();
    GameDesignResponse cutBetweenEntries = design;
    // Dropping a whole entry leaves valid protobuf, so this damage can't be noticed by decoding
    // alone.
    cutBetweenEntries.mutable_content()->RemoveLast();

    // Four kinds of damage: an empty file, one cut in half, one missing its last entry, and one of
    // full length with wrong bytes.
    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() / 2),
                                       cutBetweenEntries.SerializeAsString(), std::string(whole.size(), '\xff')}) {
        // Stores a good cache each round, because the previous round ended with the checksum key
        // removed.
        Service().UpdateGameDefinitions(design);
        Files::WriteAtomically(GameDefinitionService::CachePath(), damaged);

        EXPECT_EQ(Service().GetCachedChecksum(), "invalid");
        EXPECT_TRUE(TakeError("damaged"));
        EXPECT_FALSE(Service().GetCachedData());
        EXPECT_FALSE(Preferences::HasKey("GD_DATA"));
    }
}

TEST_F(DesignCache, AChecksumCountsOnlyWithItsOwnFile)
{
    Service().UpdateGameDefinitions(design);
    // The file is intact here, but the remembered checksum belongs to something else.
    Preferences::SetString("GD_DATA", "older");
    EXPECT_EQ(Service().GetCachedChecksum(), "invalid");

    Service().UpdateGameDefinitions(design);
    Files::Delete(GameDefinitionService::CachePath());
    EXPECT_EQ(Service().GetCachedChecksum(), "invalid");
    // An unchanged answer without a cache leaves nothing to load, so the update throws, whereas
    // restoring reports failure by returning false.
    EXPECT_THROW(Service().UpdateGameDefinitions(unchanged), WireFormatError);
    EXPECT_TRUE(TakeError("There was no cached data and "));
    EXPECT_FALSE(Service().RestoreGameDefinitions());
    EXPECT_TRUE(TakeError("There was no cached data for game definitions."));
}

TEST_F(DesignCache, ACacheThatCannotBeParsedIsNotTriedAgain)
{
    const auto& updates = Record<Updated>();
    // Decodes as a response, but its city entry has no fields and fails in the parser.
    const auto broken = Testing::DesignFromText(R"(checksum: "x" content { Any(CityDefinitionDTO) {} })");

    Service().SaveRawData(broken.SerializeAsString(), "x");
    EXPECT_THROW(Service().UpdateGameDefinitions(unchanged), WireFormatError);
    EXPECT_EQ(Service().GetCachedChecksum(), "invalid");

    // Saved again because the failed update above already discarded the first copy.
    Service().SaveRawData(broken.SerializeAsString(), "x");
    EXPECT_FALSE(Service().RestoreGameDefinitions());
    EXPECT_TRUE(TakeError("Error when trying to parse stored game definitions"));
    EXPECT_EQ(Service().GetCachedChecksum(), "invalid");
    EXPECT_TRUE(updates.empty());
}

TEST_F(DesignCache, TheGameStartsEvenIfTheCacheCannotBeWritten)
{
    // A directory with something in it at the cache path can't be replaced by a file, so the write
    // fails.
    std::filesystem::create_directories(GameDefinitionService::CachePath() / "in the way");

    Service().UpdateGameDefinitions(design);

    EXPECT_TRUE(TakeError("could not be cached"));
    EXPECT_TRUE(HasCity());
    // No checksum may remain without its file, or the next start would count on a missing cache.
    EXPECT_FALSE(Preferences::HasKey("GD_DATA"));
}

} // namespace
} // namespace Zavrinto::Game
