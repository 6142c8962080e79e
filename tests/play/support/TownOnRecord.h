#pragma once

#include "tests/play/support/PlayTest.h"

#include <filesystem>
#include <map>
#include <string>

namespace Zavrinto::Game {
struct QuarterVO;
}

namespace Testing {

/// Building levels by building id.
using Levels = std::map<std::string, int>;

/// What the server in `folder` keeps of its only player's quarter, read from its database as it stands. Throws when
/// there is not exactly one player.
Levels SavedLevels(const std::filesystem::path& folder, const std::string& quarterId);
/// How many accounts the server in `folder` has registered.
int SavedAccounts(const std::filesystem::path& folder);

int TotalOf(const Levels& levels);

/// Plays the first quarter with plenty of its currency, and compares what the game shows with what the server keeps.
class TownOnRecordTest : public PlayTest {
public:
    TownOnRecordTest() { Options.Dev = true; }

    /// Starts with the café built and a million to spend in the quarter.
    void StartWithCafeAndMoney();

    std::shared_ptr<Zavrinto::Game::QuarterVO> Quarter();
    Levels ShownLevels();
    Levels Saved();
    /// The player's actions that the server has not acknowledged yet.
    std::size_t Unacknowledged();

    /// Taps at once, without waiting for the game to settle, so that what follows may cut the call short. False when
    /// the object is not shown.
    bool TapNow(std::string_view path);
    void TapUpgrade() { TapNow("Slot1/BtnUpgrade/Button"); }
    void TapCollect() { TapNow("Slot1/Collect"); }
};

} // namespace Testing
