/*
 * Holds the server's state in one object and serves the Listener through IService. Members are
 * built in the order declared and destroyed in reverse, and that order carries meaning.
 */
#pragma once

#include "server/LocalServer.h"
#include "server/accounts/AccountGuard.h"
#include "server/accounts/AccountStore.h"
#include "server/api/GameApi.h"
#include "server/guild/GuildRules.h"
#include "server/guild/GuildStore.h"
#include "server/guild/NameBook.h"
#include "server/ledger/GameCatalogue.h"
#include "server/ledger/LedgerStore.h"
#include "server/net/Listener.h"
#include "server/socket/SocketServer.h"
#include "server/storage/Database.h"
#include "server/storage/FolderLock.h"

namespace Zavrinto::Server {

/// Everything behind the port. The LocalServer owns it, and once that listens only the server's thread touches it.
struct Backend final : IService {
    Backend(LocalServerOptions options, const SampleGame& game);

    Reply Answer(const HttpRequest& request) override;
    std::unique_ptr<ISocketSession> OpenSocket(ISocketPeer& peer) override;
    void ReportFailure(const std::string& message) override;
    /// For LocalServerOptions::OnNotice.
    void Note(const std::string& message);

    // First, because Lock, Storage, Accounts and Guard are built from it.
    const LocalServerOptions Options;
    // Taken before Storage opens the database in the same folder, and released after it closes.
    const FolderLock Lock;
    const GameCatalogue Catalogue;
    Database Storage;
    AccountStore Accounts;
    AccountGuard Guard;
    LedgerStore Ledgers;
    GuildStore Guilds;
    NameBook Names;
    const GuildRules Rules;
    // Sockets and Api are given the whole Backend, so they come after what they use.
    SocketServer Sockets;
    GameApi Api;
};

} // namespace Zavrinto::Server
