/*
 * Measures what booking production costs the server for a fully built quarter. A grown ledger is
 * made once from the sample game and copied into each measurement. The booking figures work on a
 * player in memory, while the check-in figure adds loading, saving and a transaction on a
 * temporary database. Before each booking the collection times are set back, so that every call
 * has the same span to book.
 */
#include "benchmarks/Budget.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "server/accounts/AccountLimits.h"
#include "server/accounts/AccountStore.h"
#include "server/ledger/LedgerStore.h"
#include "server/ledger/NewPlayer.h"
#include "server/ledger/Production.h"
#include "server/storage/Database.h"

#include <cstdlib>
#include <filesystem>

using namespace Zavrinto;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

/// The first quarter of the shipped game, its every slot built up and automated, and every manager hired.
Server::Ledger GrownLedger(const Server::GameCatalogue& catalogue, DateTime now)
{
    Server::Player player(catalogue, Server::NewPlayer::Create(catalogue, 1, now), now, std::nullopt);
    for (const Game::ManagerDefinition* manager : catalogue.Definitions().GetAll<Game::ManagerDefinition>()) {
        ManagerDTO& hired = *player.State.Managers.add_managers();
        hired.set_definition_id(manager->DefinitionId);
        hired.set_level(1);
    }
    QuarterDTO& quarter = *player.State.City.mutable_quarters(0);
    for (const Game::BuildingSlotDefinition* slot : player.StageOf(quarter).BuildingSlotDefinitions) {
        BuildingDTO& building = *quarter.add_buildings();
        building.set_definition_id(slot->BuildingDefinition->DefinitionId);
        building.set_level(40);
        building.mutable_production()->set_automated(true);
    }
    // The player is local and about to go, so its state is moved out rather than copied.
    return std::move(player.State);
}

/// What a connected player's check-in costs the server: their ledger loaded, a minute of play booked and saved, in a
/// transaction of its own, in a database of one player.
double CheckInNanoseconds(const Server::GameCatalogue& catalogue, Server::Ledger ledger, DateTime now)
{
    std::string folder = std::filesystem::temp_directory_path() / "kestro-bench-XXXXXX";
    // mkdtemp replaces the six X characters inside the string itself, so from here on folder holds
    // the name of the directory that was made.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("There is no room for a temporary folder.");
    double nanoseconds = 0;
    {
        Server::Database storage(std::filesystem::path(folder) / "server.db");
        Server::AccountStore accounts(storage, [now] { return now; });
        Server::LedgerStore ledgers(storage);
        // The ledger is a by-value copy, so it can take the new account's id without touching the
        // caller's. It must have that id before it is saved, since each measured call loads by it.
        ledger.AccountId =
            accounts.Create("", Server::AccountLimits{}.GuestNames, [](std::string_view) { return false; })->Id;
        ledgers.Save(ledger);

        const auto lastMinute = Game::DtoConverterHelper::ToTimestamp(now - TimeSpan::FromMinutes(1));
        // The transaction is opened before the load and committed after the save, so one call
        // covers the whole round trip.
        nanoseconds = Bench::NanosecondsPerCall([&] {
            Server::Transaction transaction(storage);
            Server::Player player(catalogue, ledgers.Load(ledger.AccountId), now, std::nullopt);
            // The previous call saved its own booking, so the loaded times are set back to a
            // minute ago. Otherwise later calls would have no time left to book.
            for (BuildingDTO& building : *player.State.City.mutable_quarters(0)->mutable_buildings())
                *building.mutable_production()->mutable_last_collection_time() = lastMinute;
            Server::Production::BookPlayed(player, player.Time());
            ledgers.Save(player.State);
            transaction.Commit();
        });
    }
    std::filesystem::remove_all(folder);
    return nanoseconds;
}

} // namespace

KESTRO_BENCHMARK(Ledger)
{
    const Server::GameCatalogue catalogue(Server::LoadSampleGame());
    // A fixed moment stands in for the clock, and the time away is added to it to get the moment
    // of booking.
    const DateTime left = DateTime::FromCalendar({.Year = 2030});
    const Server::Ledger grown = GrownLedger(catalogue, left);

    const auto booking = [&](TimeSpan away, void (*book)(Server::Player&)) {
        // The player is built once, outside the timed body, so loading is not part of these
        // figures. Its state carries over from call to call, apart from the collection times that
        // are reset.
        Server::Player player(catalogue, grown, left + away, std::nullopt);
        return Bench::NanosecondsPerCall([&] {
            for (BuildingDTO& building : *player.State.City.mutable_quarters(0)->mutable_buildings())
                *building.mutable_production()->mutable_last_collection_time() =
                    Game::DtoConverterHelper::ToTimestamp(left);
            book(player);
        });
    };
    // These lambdas capture nothing, which lets them convert to the plain function pointer that
    // booking takes.
    const auto away = [](Server::Player& player) { Server::Production::BookAway(player); };
    const auto played = [](Server::Player& player) { Server::Production::BookPlayed(player, player.Time()); };

    // The measured nanoseconds are divided by 1000 to match the budget: 500,000 ns would be
    // reported as 500 us.
    Bench::AtMost("ledger: a startup's welcome back for a full quarter, 30 days away",
                  booking(TimeSpan::FromDays(30), away) / 1000, 500, "us");
    Bench::AtMost("ledger: a farewell's two hours of play in a full quarter",
                  booking(TimeSpan::FromHours(2), played) / 1000, 500, "us");
    Bench::AtMost("ledger: a heart-beat's minute of play in a full quarter",
                  booking(TimeSpan::FromMinutes(1), played) / 1000, 500, "us");
    // The check-in may take 1000 us, twice the limit of the bookings in memory, as it also goes
    // through the database.
    Bench::AtMost("ledger: a check-in, loaded, booked and saved", CheckInNanoseconds(catalogue, grown, left) / 1000,
                  1000, "us");
}
