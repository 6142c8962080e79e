#pragma once

#include "server/net/Http.h"

#include <optional>

namespace Zavrinto::Server {

class Database;

/// Each player's last applied call and its answer. Calls carry no id, but the client only ever re-sends the head of its
/// queue, and sends it unchanged.
class ReplayStore {
public:
    explicit ReplayStore(Database& database);

    /// The earlier answer, when `request` has the last call's path, body and sync data.
    std::optional<std::string> Find(int accountId, const HttpRequest& request) const;
    void Remember(int accountId, const HttpRequest& request, const std::string& answer);
    /// The client has moved on, so the same call again is meant anew, unless its time stamp proves otherwise.
    void NoteLaterCall(int accountId);
    /// Another player has changed this one's game, which may have undone what the last call did. A predicted action
    /// changes only its own player's ledger, which nobody else undoes, so it is still known by its time stamp.
    void Forget(int accountId);

private:
    Database& _database;
};

} // namespace Zavrinto::Server
