/*
 * Answers the game's HTTP requests and opens its sockets, on top of the stores, rules and call
 * tables that the constructor builds. A request goes through Answer: the session token gives the
 * account, Api is asked first and CoreApi second, and an exception becomes a 500. An answer that
 * takes longer carries both the error handling and the account's name along in its Finish.
 */
#include "server/Backend.h"

#include "game/design/definitions/GuildDefinitions.h"
#include "server/accounts/CoreApi.h"
#include "server/calls/Calls.h"
#include "server/chat/Chat.h"

#include <chrono>
#include <iostream>

namespace Zavrinto::Server {

namespace {

constexpr char DatabaseFile[] = "server.db";

/// What went wrong inside goes to the report only: the client learns that nothing changed.
Reply Guarded(Backend& backend, const std::string& path, const std::function<Reply()>& answer)
{
    try {
        Reply reply = answer();
        if (auto* slow = std::get_if<SlowAnswer>(&reply)) {
            // Finish runs after this try block has been left, so it is wrapped to be guarded on
            // its own. It may return another SlowAnswer, which the inner call wraps again. `path`
            // is copied as the request may be gone by then; `backend` is held by reference and
            // must outlive the answer.
            slow->Finish = [&backend, path, finish = std::move(slow->Finish)] {
                return Guarded(backend, path, finish);
            };
        }
        return reply;
    } catch (const std::exception& error) {
        backend.ReportFailure(path + " failed: " + error.what());
        return HttpAnswer{HttpStatus::InternalError, "The server failed, and changed nothing."};
    }
}

/// Names the account on whatever answer `reply` ends in.
Reply OwnedBy(std::string account, Reply reply)
{
    if (auto* answer = std::get_if<HttpAnswer>(&reply)) {
        answer->Owner = std::move(account);
    } else {
        auto& slow = std::get<SlowAnswer>(reply);
        slow.Finish = [account = std::move(account), finish = std::move(slow.Finish)] {
            return OwnedBy(account, finish());
        };
    }
    return reply;
}

/// Since some moment that stays put while the server runs.
Engine::DateTime SteadyNow()
{
    const std::chrono::nanoseconds sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, so one second, 1,000,000,000 ns, becomes 10,000,000 ticks. The
    // result is no calendar date: just differences between two of them mean something.
    return Engine::DateTime::FromTicks(sinceStart.count() / 100);
}

LocalServerOptions WithClocks(LocalServerOptions options)
{
    // This comes before Clock gets its default. The other way round, Clock would no longer be
    // empty here, and the limits would count on the machine's adjustable time.
    if (!options.SteadyClock)
        options.SteadyClock = options.Clock ? options.Clock : &SteadyNow;
    if (!options.Clock)
        options.Clock = &Engine::DateTime::SystemUtcNow;
    return options;
}

} // namespace

Backend::Backend(LocalServerOptions options, const SampleGame& game)
    : Options(WithClocks(std::move(options))),
      Lock(Options.DataFolder),
      Catalogue(game),
      Storage(Options.DataFolder / DatabaseFile, [this](const std::string& message) { ReportFailure(message); }),
      Accounts(Storage, Options.Clock),
      Guard(Options.Accounts, Options.SteadyClock),
      Ledgers(Storage),
      Guilds(Storage),
      Names(Storage),
      Rules(Catalogue, Guilds, Names),
      Sockets(*this),
      Api(*this)
{
    // The handlers are registered before the LocalServer makes its Listener, so no request meets a
    // half-filled table.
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

Reply Backend::Answer(const HttpRequest& request)
{
    // The listener shares its connections out by account, so that one cannot take them all.
    std::string owner;
    // Guarded runs this lambda before it returns, so `owner` is settled when OwnedBy takes it. It
    // stays empty without a token or for an unknown one.
    Reply reply = Guarded(*this, request.Path, [&]() -> Reply {
        if (!request.SessionToken.empty()) {
            if (const auto account = Accounts.FindByToken(request.SessionToken, TokenKind::Session))
                owner = std::to_string(*account);
        }
        if (auto answer = Api.TryAnswer(request))
            return std::move(*answer);
        if (auto reply = CoreApi::TryAnswer(*this, request))
            return std::move(*reply);
        return HttpAnswer{HttpStatus::NotFound, "There is no such endpoint."};
    });
    // Wrapped outside Guarded, so that a 500 carries the account too, even one that a later Finish
    // produces.
    return OwnedBy(std::move(owner), std::move(reply));
}

std::unique_ptr<ISocketSession> Backend::OpenSocket(ISocketPeer& peer)
{
    return Sockets.Open(peer);
}

// Storage may call this while the constructor is still building later members, so it uses nothing
// but Options, which is built first.
void Backend::ReportFailure(const std::string& message)
{
    if (Options.OnError)
        Options.OnError(message);
    else
        std::cerr << "Local server: " << message << '\n';
}

void Backend::Note(const std::string& message)
{
    if (Options.OnNotice)
        Options.OnNotice(message);
    else
        std::cerr << "Local server: " << message << '\n';
}

} // namespace Zavrinto::Server
