#pragma once

#include "schema/communication.pb.h"
#include "schema/synchronization.pb.h"
#include "server/ledger/Player.h"
#include "server/net/Http.h"
#include "server/socket/SocketServer.h"

#include <optional>

namespace Zavrinto::Server {

/// One call of a logged-in player, as its handler sees it. It lives for that call's transaction.
class GameCall {
public:
    GameCall(Backend& server, const HttpRequest& request, int accountId, std::optional<SyncData> sync);

    /// Loaded on first use, and saved after the handler. A return from the background that the call names, and that
    /// its socket has yet to book, is booked first.
    Player& Caller();
    /// Books the return from the background of the caller's start that ended as `named` says, if that start is away
    /// still.
    void BookReturnNamed(const NamedTimeAway& named);

    /// Appends a message to the answer. The VoidResponse of an untyped call is there already. A typed reply that the
    /// client has predicted must be sent first, because the client skips the first entry.
    void Send(const google::protobuf::Message& message);

    /// Settles and saves the caller's ledger, adds any new chests, and gives the whole answer.
    WrappedResponse Finish();

    Backend& Server;
    const HttpRequest& Request;
    const int AccountId;
    /// By the server's clock. The time of a predicted action is the Player's.
    const Engine::DateTime Now;
    std::vector<SocketPush> Pushes;
    /// Other players whose game the call changes, whether a push tells them of it or not. Their last calls are then
    /// meant anew when they come again.
    std::vector<int> Changed;

private:
    std::optional<SyncData> _sync;
    std::optional<Player> _caller;
    WrappedResponse _answer;
};

} // namespace Zavrinto::Server
