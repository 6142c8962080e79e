#include "server/Backend.h"

#include "game/design/definitions/GuildDefinitions.h"
#include "server/accounts/CoreApi.h"
#include "server/calls/Calls.h"
#include "server/chat/Chat.h"

#include <iostream>

namespace Zavrinto::Server {

namespace {

constexpr char DatabaseFile[] = "server.db";

} // namespace

Backend::Backend(LocalServerOptions options, const SampleGame& game)
    : Options(std::move(options)),
      Lock(Options.DataFolder),
      Catalogue(game),
      Storage(Options.DataFolder / DatabaseFile),
      Accounts(Storage),
      Ledgers(Storage),
      Guilds(Storage),
      Rules(Catalogue, Guilds),
      Sockets(*this),
      Api(*this)
{
    InstallSessionCalls(Api);
    InstallPlayTime(Sockets);
    InstallBuildingCalls(Api);
    InstallCityCalls(Api);
    InstallPlayerCalls(Api);
    InstallRewardCalls(Api);
    InstallCheatCalls(Api);
    InstallGuildCalls(Api);
    InstallRankingCalls(Api);
    InstallChat(Sockets);
    Transaction seeding(Storage);
    Guilds.Seed(Rules.Highest().DefinitionId, Rules.Lowest().DefinitionId);
    seeding.Commit();
}

HttpAnswer Backend::Answer(const HttpRequest& request)
{
    try {
        if (auto answer = Api.TryAnswer(request))
            return std::move(*answer);
        if (auto answer = CoreApi::TryAnswer(*this, request))
            return std::move(*answer);
        return {HttpStatus::NotFound, "There is no such endpoint."};
    } catch (const std::exception& error) {
        ReportFailure(request.Path + " failed: " + error.what());
        return {HttpStatus::InternalError, std::string("The server failed, and changed nothing: ") + error.what()};
    }
}

std::unique_ptr<ISocketSession> Backend::OpenSocket(ISocketPeer& peer)
{
    return Sockets.Open(peer);
}

void Backend::ReportFailure(const std::string& message)
{
    if (Options.OnError)
        Options.OnError(message);
    else
        std::cerr << "Local server: " << message << '\n';
}

} // namespace Zavrinto::Server
