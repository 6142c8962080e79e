#include "server/ledger/Production.h"

#include "game/design/DesignIds.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/GameConfigDefinition.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/buffs/BuffCalculation.h"
#include "game/features/production/ProductionVO.h"
#include "game/network/converters/IdleNumberDtoConverter.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "server/ledger/Buffs.h"

namespace Zavrinto::Server {

using namespace Game;
using DtoConverterHelper::ToDateTime;
using DtoConverterHelper::ToTimestamp;
using Engine::DateTime;
using Engine::TimeSpan;
using Modules::IdleNumber;

namespace {

/// The building's cycle as the client caches it, with the buffs that run at `at`. One that the design no longer has
/// produces nothing.
ProductionVO ProductionOf(const Player& player, const QuarterDTO& quarter, const BuildingDTO& building, DateTime at)
{
    ProductionVO production(ToDateTime(building.production().last_collection_time()), true);
    const auto& definitions = player.Catalogue().Definitions();
    const auto* definition = definitions.Get<BuildingDefinition>(building.definition_id());
    const auto* quarterDefinition = definitions.Get<QuarterDefinition>(quarter.definition_id());
    if (!definition || !quarterDefinition)
        return production;

    const auto impacts = [&](BuffTypesEnum type) {
        return Buffs::Impacts(player, BuffQuery(type).Definition(*definition).Definition(*quarterDefinition), at);
    };
    production.UpdateCachedProduction(
        BuffCalculation::ApplyBuff(impacts(INCOME_AMOUNT), definition->GetProductionPerCycle(building.level())),
        BuffCalculation::ApplyBuff(impacts(PRODUCTION_SPEED), definition->CycleDuration));
    return production;
}

/// Collects the whole cycles until `now`, counting no further than `limit` seconds after `inactivityStart`.
IdleNumber Collect(BuildingDTO& building, const ProductionVO& production, DateTime now, DateTime inactivityStart,
                   int limit)
{
    const int cycles = production.GetProducedCyclesInTime(now, inactivityStart, limit);
    if (cycles < 1)
        return IdleNumber::Zero;
    *building.mutable_production()->mutable_last_collection_time() =
        ToTimestamp(production.GetCaughtUpCollectTime(now, inactivityStart, limit));
    return production.ProductionPerCycle * static_cast<float>(cycles);
}

bool Produces(const QuarterDTO& quarter)
{
    return quarter.state() != COMPLETE;
}

bool IsAutomated(const BuildingDTO& building)
{
    return building.production().automated();
}

} // namespace

void Production::BookPlayed(Player& player, DateTime until)
{
    for (QuarterDTO& quarter : *player.State.City.mutable_quarters()) {
        if (!Produces(quarter))
            continue;
        IdleNumber earned;
        for (BuildingDTO& building : *quarter.mutable_buildings()) {
            if (!IsAutomated(building))
                continue;
            const DateTime last = ToDateTime(building.production().last_collection_time());
            if (const auto boostEnd = Buffs::BoostEnd(player, last); boostEnd && *boostEnd < until)
                earned += Collect(building, ProductionOf(player, quarter, building, last), *boostEnd, *boostEnd, 0);
            earned += Collect(building, ProductionOf(player, quarter, building, until), until, until, 0);
        }
        if (earned > IdleNumber::Zero)
            player.EarnIdleCurrency(quarter, earned);
    }
}

void Production::CatchUp(Player& player, QuarterDTO& quarter)
{
    for (BuildingDTO& building : *quarter.mutable_buildings()) {
        if (!IsAutomated(building))
            continue;
        const ProductionVO production = ProductionOf(player, quarter, building, player.Time());
        const DateTime caughtUp = production.LastCollectTime < player.Time()
                                      ? production.GetCaughtUpCollectTime(player.Time(), player.Time(), 0)
                                      : player.Time();
        *building.mutable_production()->mutable_last_collection_time() = ToTimestamp(caughtUp);
    }
}

namespace {

/// Collects what the client pays for the time away when it opens the quarter, counting each building from its booked
/// collection, or from `since` where that is earlier. A collection that others' play has moved further stays.
IdleNumber CollectAway(Player& player, QuarterDTO& quarter, DateTime since)
{
    const ProductionDefinition* definition = player.StageOf(quarter).GetProductionDefinition();
    const int limit = definition ? definition->InactiveProductionDuration : 0;
    IdleNumber total;
    for (BuildingDTO& building : *quarter.mutable_buildings()) {
        if (!IsAutomated(building))
            continue;
        const google::protobuf::Timestamp booked = building.production().last_collection_time();
        ProductionVO production = ProductionOf(player, quarter, building, player.Time());
        production.LastCollectTime = std::min(production.LastCollectTime, since);
        total += Collect(building, production, player.Time(), production.LastCollectTime, limit);
        if (ToDateTime(building.production().last_collection_time()) < ToDateTime(booked))
            *building.mutable_production()->mutable_last_collection_time() = booked;
    }
    return total;
}

/// Books the time away in every quarter. With `offered`, the pay-out becomes the one that the video may double.
void BookTimeAway(Player& player, DateTime since, bool offered)
{
    IdleResourceSyncData welcome;
    for (QuarterDTO& quarter : *player.State.City.mutable_quarters()) {
        if (!Produces(quarter))
            continue;
        const IdleNumber total = CollectAway(player, quarter, since);
        if (total <= IdleNumber::Zero)
            continue;
        player.EarnIdleCurrency(quarter, total);
        welcome.set_active_quarter_definition_id(quarter.definition_id());
        welcome.mutable_idle_resource_after()->set_definition_id(quarter.idle_resource().definition_id());
        *welcome.mutable_idle_resource_after()->mutable_amount() = IdleNumberDtoConverter::Convert(total);
    }

    Ledger& state = player.State;
    if (offered) {
        // Even without a pay-out here: the client may work one out from what it predicted.
        state.WelcomeBack = welcome;
        state.WelcomeBackOffered = true;
    } else if (state.WelcomeBack.active_quarter_definition_id().empty()) {
        // Paid at once, it leaves a welcome back from before as the only one that the video may still double.
        state.WelcomeBackOffered = false;
    }
}

} // namespace

void Production::BookAway(Player& player)
{
    BookTimeAway(player, DateTime::MaxValue(), true);
}

void Production::BookReturn(Player& player, DateTime since)
{
    const auto* config = player.Catalogue().Definitions().Get<GameConfigDefinition>(GameConfigConstants::Default);
    const TimeSpan welcomeBackAfter = TimeSpan::FromSeconds(config ? config->QuarterWelcomeBackPopupTimeout : 0);
    // The game counts from the moment it went, which the server hears of a little later.
    const bool offered = since == DateTime::MaxValue() || player.Time() - since > welcomeBackAfter - ReturnTolerance;
    BookTimeAway(player, since, offered);
}

void Production::BoostWelcomeBack(Player& player, double factor)
{
    IdleResourceSyncData& welcome = player.State.WelcomeBack;
    QuarterDTO* quarter = FindById(*player.State.City.mutable_quarters(), welcome.active_quarter_definition_id());
    if (!quarter || !Produces(*quarter) || factor <= 1)
        return;
    // As the client pays it: the pay-out times the factor, of which the pay-out itself is booked already. The
    // quarter stays named, as the client has yet to pay it.
    const IdleNumber payOut = IdleNumberDtoConverter::Convert(welcome.idle_resource_after().amount());
    *welcome.mutable_idle_resource_after()->mutable_amount() = IdleNumberDtoConverter::Convert(IdleNumber::Zero);
    player.EarnIdleCurrency(*quarter, payOut * factor - payOut);
}

} // namespace Zavrinto::Server
