/*
 * Sets two views of one town side by side: the levels that the running game shows, and those in
 * the server's database. Both are maps keyed by building definition id, so a test can compare them
 * directly. The game must be in its world scene for either, because even the database lookup takes
 * its quarter id from the quarter selected there.
 */
#include "tests/play/support/TownOnRecord.h"

#include "game/features/building/BuildingVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/network/INetworkGateway.h"
#include "server/ledger/Ledger.h"
#include "server/ledger/LedgerStore.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <numeric>

namespace Testing {

using namespace Zavrinto;

namespace {

std::filesystem::path DatabaseIn(const std::filesystem::path& folder)
{
    return folder / "server.db";
}

} // namespace

Levels SavedLevels(const std::filesystem::path& folder, const std::string& quarterId)
{
    Server::Database database(DatabaseIn(folder));
    const std::vector<Server::Row> players = database.Query("SELECT account_id FROM ledgers");
    // With no row, front() below would have nothing to read, and with two the choice of player
    // would be arbitrary.
    if (players.size() != 1)
        throw std::runtime_error(fmt::format("The server keeps {} players, not one", players.size()));

    const Server::Ledger ledger = Server::LedgerStore(database).Load(static_cast<int>(players.front().Integer(0)));
    Levels levels;
    for (const QuarterDTO& quarter : ledger.City.quarters()) {
        if (quarter.definition_id() == quarterId) {
            for (const BuildingDTO& building : quarter.buildings())
                levels[building.definition_id()] = building.level();
        }
    }
    return levels;
}

int SavedAccounts(const std::filesystem::path& folder)
{
    Server::Database database(DatabaseIn(folder));
    return static_cast<int>(database.QueryOne("SELECT COUNT(*) FROM accounts")->Integer(0));
}

int TotalOf(const Levels& levels)
{
    return std::accumulate(levels.begin(), levels.end(), 0,
                           [](int total, const auto& building) { return total + building.second; });
}

void TownOnRecordTest::StartWithCafeAndMoney()
{
    Start();
    Tap("Slot1/BuildPlate");
    Tap("InvestButton");
    Cheat("idle-resource", {{"amount", "1M"}});
    // Before the game reports its own, smaller amount.
    CrashAndRestart();
}

Game::QuarterPtr TownOnRecordTest::Quarter()
{
    return Get<Game::ICitiesDataProvider>().SelectedQuarter();
}

Levels TownOnRecordTest::ShownLevels()
{
    Levels levels;
    for (const Game::BuildingPtr& building : Quarter()->Buildings)
        levels[building->DefinitionId()] = building->Level;
    return levels;
}

Levels TownOnRecordTest::Saved()
{
    return SavedLevels(DataPath(), Quarter()->DefinitionId());
}

std::size_t TownOnRecordTest::Unacknowledged()
{
    return Get<Game::INetworkGateway>().UnprocessedIdleActions().size();
}

bool TownOnRecordTest::TapNow(std::string_view path)
{
    // Checked first, since WaitFor would otherwise wait for a hidden object.
    if (!IsShown(path))
        return false;
    // The bare hand skips PlayTest::Tap with its waiting before and its settling after, so a
    // request set off by this tap may still be on its way on return.
    Hand().Tap(ScreenPositionOf(WaitFor(path)));
    return true;
}

} // namespace Testing
