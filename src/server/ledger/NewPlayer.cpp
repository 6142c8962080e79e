/*
 * Builds the first ledger of an account: a temporary Player wraps a ledger that holds only the
 * account's id, fills in profile and city, books the start resources, adds the first quarter and
 * then gives its ledger up by move. Without sync data its time is the server's.
 */
#include "server/ledger/NewPlayer.h"

#include "game/design/definitions/CityDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "schema/synchronization.pb.h"
#include "server/ledger/Quarters.h"
#include "server/ledger/Questlines.h"

namespace Zavrinto::Server {

namespace {

constexpr int StartLevel = 1;

} // namespace

Ledger NewPlayer::Create(const GameCatalogue& catalogue, int accountId, Engine::DateTime now)
{
    Player player(catalogue, {.AccountId = accountId}, now, std::nullopt);

    PlayerChangedResponse& profile = player.State.Profile;
    profile.set_level(StartLevel);
    *profile.mutable_registration_date() = player.Timestamp();
    *profile.mutable_last_login() = player.Timestamp();

    CityDTO& city = player.State.City;
    city.set_entity_id(accountId);
    city.set_definition_id(catalogue.City().DefinitionId);
    city.set_player_id(accountId);

    // No quarter is named here, so Apply would skip idle amounts; the first quarter's own come
    // with its stage.
    player.Apply(catalogue.Source().StartResources);
    BuildInitialQuarter(player);
    return std::move(player.State);
}

void NewPlayer::BuildInitialQuarter(Player& player)
{
    // Unlike a later quarter it is free, and its quests begin with nothing earned.
    QuarterDTO& quarter = Quarters::Add(player, *player.Catalogue().City().InitialQuarter);
    player.Apply(player.StageOf(quarter).InitialQuarterResources, &quarter);
    Questlines::Open(player, quarter);
}

} // namespace Zavrinto::Server
