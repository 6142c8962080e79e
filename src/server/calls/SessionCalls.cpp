#include "schema/modules/abcohort.pb.h"
#include "schema/modules/featureflags.pb.h"
#include "schema/modules/servertime.pb.h"
#include "schema/modules/socketserver.pb.h"
#include "schema/startup.pb.h"
#include "server/Backend.h"
#include "server/accounts/Secrets.h"
#include "server/calls/Calls.h"
#include "server/ledger/Buffs.h"
#include "server/ledger/NewPlayer.h"
#include "server/ledger/Production.h"
#include "server/ledger/Questlines.h"

namespace Zavrinto::Server {

using Game::EndpointId;

namespace {

/// Far more than a player has games, as each has at most a few sockets.
constexpr int MaxAwayStarts = 8;

void SendDesign(GameCall& call, const GameDesignRequest& request)
{
    const GameDesignResponse& design = call.Server.Catalogue.Source().Design;
    if (request.checksum() != design.checksum())
        return call.Send(design);

    GameDesignResponse unchanged;
    unchanged.set_checksum(design.checksum());
    call.Send(unchanged);
}

void SendTime(GameCall& call)
{
    ServerTimeDTO time;
    *time.mutable_current_time() = call.Caller().Timestamp();
    call.Send(time);
}

void SendFlags(GameCall& call)
{
    FeatureFlagsResponse flags;
    auto& features = *flags.mutable_features();
    features["ABCOHORT"] = false;
    features["TRAFFIC_SIMULATON_ENABLED"] = true;
    features["END_GAME_SURVEY_ENABLED"] = false;
    call.Send(flags);
    call.Send(AbcohortResponse());
}

void SendPlayerState(GameCall& call)
{
    Player& player = call.Caller();
    Ledger& state = player.State;
    // The game that is still connected is the one that starts again, so it has played until now.
    if (call.Server.Sockets.IsOnline(call.AccountId))
        Production::BookPlayed(player, player.Time());
    // A cheat can empty the city, and the client cannot start in one.
    if (state.City.quarters().empty())
        NewPlayer::BuildInitialQuarter(player);

    call.Send(state.Resources);
    // It carries the login before this one, by which the client tells the first of a day.
    call.Send(state.Profile);
    *state.Profile.mutable_last_login() = player.Timestamp();

    StartupResponse startup;
    *state.City.mutable_last_update() = player.Timestamp();
    *startup.mutable_cities()->add_cities() = state.City;
    call.Send(startup);

    call.Send(state.Managers);
    call.Send(Buffs::ForStartup(player));
    call.Send(Questlines::ForStartup(player));
    call.Send(state.Chests);

    // What it sent holds every pay-out booked so far, whichever game had yet to pay it. The client works out and pays
    // the start's from what it was sent, which is why this comes after it.
    state.WelcomeBacks.HandOver();
    Production::BookAway(player);
}

void SendShop(GameCall& call)
{
    call.Send(call.Server.Catalogue.Source().Shop);
}

/// Notes a start as away, the newest last. Past the limit those that never opened a socket go first, as a start
/// that is really away is likelier to come back.
void NoteAway(std::vector<AwayStart>& away, AwayStart start)
{
    std::erase_if(away, [&](const AwayStart& mark) { return mark.Start == start.Start; });
    away.push_back(std::move(start));
    while (std::ssize(away) > MaxAwayStarts) {
        const auto unopened = std::ranges::find_if(away, &AwayStart::BeforeFirstSocket);
        away.erase(unopened != away.end() ? unopened : away.begin());
    }
}

void SendSocketLogin(GameCall& call)
{
    SocketLoginResponse login;
    login.set_url("ws://" + call.Request.Host + "/socket");
    login.set_token(call.Server.Accounts.IssueToken(call.AccountId, TokenKind::Socket, call.Request.SessionToken));
    // A game that goes to the background before its first socket is open comes back with it, and its time away since
    // the startup is a return, as it is for the game.
    Player& player = call.Caller();
    const auto holder = call.Server.Accounts.FindHolder(call.Request.SessionToken, TokenKind::Session);
    NoteAway(player.State.AwayStarts, {.Start = Secrets::Digest(login.token()),
                                       .Since = player.Time(),
                                       .BeforeFirstSocket = true,
                                       .Game = holder ? std::optional(holder->Game) : std::nullopt});
    call.Send(login);
}

Player PlayerOf(SocketCall& call)
{
    Backend& server = call.Server;
    return Player(server.Catalogue, server.Ledgers.Load(call.AccountId), server.Options.Clock(), std::nullopt);
}

void BookPlayTime(SocketCall& call)
{
    Player player = PlayerOf(call);
    Production::BookPlayed(player, player.Time());
    call.Server.Ledgers.Save(player.State);
}

/// A start's last socket has gone: the game has quit, crashed, lost its line, or gone to the background, where it
/// keeps no socket. Once no game of the player is left, time from here on is time away, of which only a start or a
/// coming back pays anything, and only for what no game of the player has played or been paid for since.
void SeeOff(SocketCall& call)
{
    Player player = PlayerOf(call);
    if (call.LastOfPlayer)
        Production::BookPlayed(player, player.Time());
    NoteAway(player.State.AwayStarts, {.Start = std::string(call.Start), .Since = player.Time(), .Game = call.Game});
    call.Server.Ledgers.Save(player.State);
}

/// A start that comes back from the background pays for its time away as at a start, so it is booked alike, and its
/// doubled welcome too. One that opens its socket again after a lost line has played on, and pays nothing; so has a
/// start whose other socket is still there, and one that opens its first socket. A game from before it said which
/// pays as on a return, but for its first socket.
void BookComingBack(SocketCall& call)
{
    Player player = PlayerOf(call);
    std::vector<AwayStart>& away = player.State.AwayStarts;
    const auto mark = std::ranges::find(away, call.Start, &AwayStart::Start);
    if (mark == away.end())
        return;
    const AwayStart start = *mark;
    const bool returns = start.BeforeFirstSocket ? call.Resumed == true : call.Resumed != false;
    away.erase(mark);
    if (returns)
        Production::BookComingBack(player, start, call.AwaySince, call.Server.Sockets.IsOnline(call.AccountId));
    call.Server.Ledgers.Save(player.State);
}

} // namespace

void InstallPlayTime(SocketServer& sockets)
{
    sockets.AddFarewell(&SeeOff);
    sockets.AddCheckIn(&BookPlayTime);
    sockets.AddArrival(&BookComingBack);
}

void InstallSessionCalls(GameApi& api)
{
    api.Add<GameDesignRequest>(EndpointId::Gamedesign, CallKind::Repeatable, &SendDesign);

    // The time comes first, because the client's later handlers read the clock.
    for (const auto section : {&SendTime, &SendFlags, &SendPlayerState, &SendShop, &SendSocketLogin})
        api.AddStartupSection(section);

    for (const EndpointId tracking :
         {EndpointId::TrackingCoreReadyToPlay, EndpointId::TrackingCoreShopOpen, EndpointId::TrackingCoreShopClose,
          EndpointId::TrackingCoreUpdateLocale, EndpointId::TrackingSend})
        api.Add(tracking, CallKind::Repeatable, [](GameCall&) {});
}

} // namespace Zavrinto::Server
