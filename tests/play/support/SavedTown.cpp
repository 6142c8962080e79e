/*
 * Reads what a server has written to disk by opening the database in its folder directly, without
 * asking a server. One lookup takes the single ledger and picks out the building levels of one
 * quarter, another counts the accounts, and a sum turns levels into one number to compare.
 */
#include "tests/play/support/SavedTown.h"

#include "server/ledger/Ledger.h"
#include "server/ledger/LedgerStore.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <numeric>

namespace Testing {

using namespace Zavrinto::Server;

namespace {

std::filesystem::path DatabaseIn(const std::filesystem::path& folder)
{
    return folder / "server.db";
}

} // namespace

Levels SavedLevels(const std::filesystem::path& folder, const std::string& quarterId)
{
    Database database(DatabaseIn(folder));
    const std::vector<Row> players = database.Query("SELECT account_id FROM ledgers");
    if (players.size() != 1)
        throw std::runtime_error(fmt::format("The server keeps {} players, not one", players.size()));

    const Ledger ledger = LedgerStore(database).Load(static_cast<int>(players.front().Integer(0)));
    Levels levels;
    // A quarter id that the ledger does not hold leaves the map empty and does not throw.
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
    Database database(DatabaseIn(folder));
    return static_cast<int>(database.QueryOne("SELECT COUNT(*) FROM accounts")->Integer(0));
}

int TotalOf(const Levels& levels)
{
    // Levels of 2 and 3 give 5, and an empty map gives 0.
    return std::accumulate(levels.begin(), levels.end(), 0,
                           [](int total, const auto& building) { return total + building.second; });
}

} // namespace Testing
