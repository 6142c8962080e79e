#include "benchmarks/Budget.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "server/ledger/NewPlayer.h"
#include "server/ledger/Production.h"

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
    return std::move(player.State);
}

} // namespace

KESTRO_BENCHMARK(Ledger)
{
    const Server::GameCatalogue catalogue(Server::LoadSampleGame());
    const DateTime left = DateTime::FromCalendar({.Year = 2030});
    const Server::Ledger grown = GrownLedger(catalogue, left);

    const auto booking = [&](TimeSpan away, void (*book)(Server::Player&)) {
        Server::Player player(catalogue, grown, left + away, std::nullopt);
        return Bench::NanosecondsPerCall([&] {
            for (BuildingDTO& building : *player.State.City.mutable_quarters(0)->mutable_buildings())
                *building.mutable_production()->mutable_last_collection_time() =
                    Game::DtoConverterHelper::ToTimestamp(left);
            book(player);
        });
    };
    const auto away = [](Server::Player& player) { Server::Production::BookAway(player); };
    const auto played = [](Server::Player& player) { Server::Production::BookPlayed(player, player.Time()); };

    Bench::AtMost("ledger: a startup's welcome back for a full quarter, 30 days away",
                  booking(TimeSpan::FromDays(30), away) / 1000, 500, "us");
    Bench::AtMost("ledger: a farewell's two hours of play in a full quarter",
                  booking(TimeSpan::FromHours(2), played) / 1000, 500, "us");
}
