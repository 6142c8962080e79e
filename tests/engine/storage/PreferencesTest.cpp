/*
 * Checks that stored values outlive an engine restart and that a bad file or a failed write does
 * not take the old state along. Each test works in the fixture's data folder.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/Files.h"
#include "tests/engine/support/TestEngine.h"

namespace Engine {
namespace {

using Storage = Testing::EngineTest;

TEST_F(Storage, PreferencesSurviveARestartAndADamagedFileGivesDefaults)
{
    Preferences::SetInt("level", 3);
    Preferences::SetString("name", "Bä");
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Bä");
    // The key exists but holds a string, so the integer getter gives the default.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);

    Restart();
    // The closing brace is missing, so the text is not valid JSON. It is written right after a
    // restart, before the first read.
    Files::WriteAtomically(DataPath() / "preferences.json", "{\"level\": 3");
    EXPECT_EQ(Preferences::GetInt("level", -1), -1);
    EXPECT_TRUE(TakeError("damaged"));
}

TEST_F(Storage, AFailedWriteThrowsAndLeavesTheOldFile)
{
    const auto path = DataPath() / "save";
    Files::WriteAtomically(path, "old");
    // A directory under the temporary name makes the write fail before the real file is replaced.
    std::filesystem::create_directory(DataPath() / "save.tmp");
    EXPECT_THROW(Files::WriteAtomically(path, "new"), FileException);
    EXPECT_EQ(Files::Read(path), "old");
}

} // namespace
} // namespace Engine
