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
#include "server/ledger/Leeway.h"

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
/// collection, which play of any game of the player and every earlier pay-out have moved on: so no time is paid twice,
/// and the limit counts from the moment that the last game stopped playing.
IdleNumber CollectAway(Player& player, QuarterDTO& quarter)
{
    const ProductionDefinition* definition = player.StageOf(quarter).GetProductionDefinition();
    const int limit = definition ? definition->InactiveProductionDuration : 0;
    IdleNumber total;
    for (BuildingDTO& building : *quarter.mutable_buildings()) {
        if (!IsAutomated(building))
            continue;
        const ProductionVO production = ProductionOf(player, quarter, building, player.Time());
        total += Collect(building, production, player.Time(), production.LastCollectTime, limit);
    }
    return total;
}

/// The welcome-back time of the game's design.
TimeSpan WelcomeBackAfter(const Player& player)
{
    const auto* config = player.Catalogue().Definitions().Get<GameConfigDefinition>(GameConfigConstants::Default);
    return TimeSpan::FromSeconds(config ? config->QuarterWelcomeBackPopupTimeout : 0);
}

/// When the player last played, as a start tells the game: the latest cycle of an automated building of the quarter
/// that it shows, which every booking of play and every farewell moves on. The game reads it from whichever quarter is
/// selected, so this is the earliest such moment of any quarter, lest the video of a quarter whose cycles are long be
/// refused where the game offers it. None without such a building, where the game pays nothing.
std::optional<DateTime> LastPlayed(const Player& player)
{
    std::optional<DateTime> earliest;
    for (const QuarterDTO& quarter : player.State.City.quarters()) {
        if (!Produces(quarter))
            continue;
        std::optional<DateTime> latest;
        for (const BuildingDTO& building : quarter.buildings()) {
            const DateTime collected = ToDateTime(building.production().last_collection_time());
            if (IsAutomated(building) && (!latest || collected > *latest))
                latest = collected;
        }
        if (latest && (!earliest || *latest < *earliest))
            earliest = latest;
    }
    return earliest;
}

/// Books the time away in every quarter, and says what it paid in the last of them that produced.
IdleResourceSyncData BookTimeAway(Player& player)
{
    IdleResourceSyncData payOut;
    for (QuarterDTO& quarter : *player.State.City.mutable_quarters()) {
        if (!Produces(quarter))
            continue;
        const IdleNumber total = CollectAway(player, quarter);
        if (total <= IdleNumber::Zero)
            continue;
        player.EarnIdleCurrency(quarter, total);
        payOut.set_active_quarter_definition_id(quarter.definition_id());
        payOut.mutable_idle_resource_after()->set_definition_id(quarter.idle_resource().definition_id());
        *payOut.mutable_idle_resource_after()->mutable_amount() = IdleNumberDtoConverter::Convert(total);
    }
    return payOut;
}

} // namespace

void Production::BookAway(Player& player)
{
    // The game offers the video once the welcome-back time has passed since the player last played, and otherwise
    // pays at once: so a restart every few seconds doubles nothing, while one after a crash counts from the last
    // booking of play, as the game sees it. It is kept even without a pay-out here, as the client may work one out
    // from what it predicted.
    // The game names it by the stamp, and by nothing from before the player last played.
    const std::optional<DateTime> lastPlayed = LastPlayed(player);
    const DateTime stamp = player.Time();
    player.State.WelcomeBacks.Add(
        {.Since = std::min(lastPlayed.value_or(stamp), DateTime::FromTicks(stamp.Ticks() - 1)),
         .Until = stamp,
         .PayOut = BookTimeAway(player),
         .OfferedFrom = lastPlayed ? *lastPlayed + WelcomeBackAfter(player) : DateTime::MinValue()});
}

void Production::BookReturn(Player& player, DateTime since, bool othersOnline)
{
    // Another game of the player has played until now, which leaves nothing of that time to pay.
    if (othersOnline)
        BookPlayed(player, player.Time());
    // The game counts from the moment it went, which the server hears of a little later. A shorter return is kept
    // too, as the game pays it only when it opens the quarter, and says so then.
    const bool known = since != DateTime::MaxValue();
    const TimeSpan away = known ? player.Time() - since : TimeSpan::MaxValue();
    player.State.WelcomeBacks.Add(
        {.Since = known ? since : DateTime::MinValue(),
         .Until = player.Time(),
         .PayOut = BookTimeAway(player),
         .Offerable = away > WelcomeBackAfter(player) - Leeway,
         .WithinLeeway = away > WelcomeBackAfter(player) - Leeway && away <= WelcomeBackAfter(player) + Leeway});
}

void Production::BookComingBack(Player& player, const AwayStart& mark, std::optional<DateTime> went, bool othersOnline)
{
    DateTime since = mark.Since;
    // The server heard of the pause of any other start as its socket went.
    if (mark.BeforeFirstSocket && went && since <= player.Time()) {
        since = std::clamp(*went, since, player.Time());
        BookPlayed(player, since);
    }
    BookReturn(player, since, othersOnline);
}

bool Production::BookNamedReturn(Player& player, std::int64_t game, const NamedTimeAway& named, bool othersOnline)
{
    const DateTime ended = named.Ended;
    if (player.State.WelcomeBacks.Knows(ended) || ended > player.ServerTime() + Leeway)
        return false;
    std::vector<AwayStart>& away = player.State.AwayStarts;
    auto mark = away.end();
    // The latest to go before then, and of those the latest noted.
    for (auto start = away.begin(); start != away.end(); ++start) {
        if (start->Game == game && start->Since < ended && (mark == away.end() || start->Since >= mark->Since))
            mark = start;
    }
    if (mark == away.end())
        return false;
    const AwayStart start = *mark;
    away.erase(mark);
    BookComingBack(player, start, named.Left, othersOnline);
    return true;
}

WelcomeBack* Production::OfferedWelcomeBack(Player& player, std::optional<DateTime> ended, DateTime at)
{
    WelcomeBack* welcomeBack = player.State.WelcomeBacks.Find(ended);
    return welcomeBack && at > welcomeBack->OfferedFrom - Leeway ? welcomeBack : nullptr;
}

void Production::BoostWelcomeBack(Player& player, WelcomeBack& welcomeBack, double factor)
{
    IdleResourceSyncData& payOut = welcomeBack.PayOut;
    QuarterDTO* quarter = FindById(*player.State.City.mutable_quarters(), payOut.active_quarter_definition_id());
    if (std::exchange(welcomeBack.Doubled, true) || !quarter || !Produces(*quarter) || factor <= 1)
        return;
    // As the client pays it: the pay-out times the factor, of which the pay-out itself is booked already. The whole
    // is what the game has yet to pay while it is due.
    const IdleNumber amount = IdleNumberDtoConverter::Convert(payOut.idle_resource_after().amount());
    *payOut.mutable_idle_resource_after()->mutable_amount() = IdleNumberDtoConverter::Convert(amount * factor);
    player.EarnIdleCurrency(*quarter, amount * factor - amount);
}

} // namespace Zavrinto::Server
