/*
 * Carries one call from its handler to its answer. The player is loaded when Caller is first used,
 * Send collects messages in order, and Finish saves the ledger and hands the answer over.
 */
#include "server/api/GameCall.h"

#include "game/network/wire/WireMessage.h"
#include "server/Backend.h"
#include "server/ledger/Production.h"

namespace Zavrinto::Server {

GameCall::GameCall(Backend& server, const HttpRequest& request, int accountId, std::optional<SyncData> sync)
    : Server(server), Request(request), AccountId(accountId), Now(server.Options.Clock()), _sync(std::move(sync))
{}

Player& GameCall::Caller()
{
    // Loaded once, so later uses see the changes made by earlier ones. The player has to be in
    // place before the loop, as BookReturnNamed reads it.
    if (!_caller) {
        _caller.emplace(Server.Catalogue, Server.Ledgers.Load(AccountId), Now, _sync);
        // The game's socket books a return when it subscribes, but the game's calls over HTTP may come first.
        for (const NamedTimeAway& named : _caller->NamedTimesAway())
            BookReturnNamed(named);
    }
    return *_caller;
}

void GameCall::BookReturnNamed(const NamedTimeAway& named)
{
    Player& player = *_caller;
    if (player.State.WelcomeBacks.Knows(named.Ended) || player.State.AwayStarts.empty())
        return;
    if (const auto holder = Server.Accounts.FindHolder(Request.SessionToken, TokenKind::Session))
        Production::BookNamedReturn(player, holder->Game, named, Server.Sockets.IsOnline(AccountId));
}

void GameCall::Send(const google::protobuf::Message& message)
{
    *_answer.add_content() = Game::Wire::Pack(message);
}

WrappedResponse GameCall::Finish()
{
    // A call that never asked for its player saves nothing.
    if (_caller) {
        // Comes before the save, so that what it changes in the ledger is stored too.
        _caller->AdoptReportedCurrency();
        Server.Ledgers.Save(_caller->State);
        if (_caller->NewChests.chests_size() > 0)
            Send(_caller->NewChests);
    }
    // Moves the answer out, so Finish is for one use at the end of the call.
    return std::move(_answer);
}

} // namespace Zavrinto::Server
