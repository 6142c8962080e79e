#pragma once

#include "game/network/wire/RequestMapping.h"
#include "server/api/GameCall.h"
#include "server/api/ReplayStore.h"

#include <functional>
#include <map>

namespace Zavrinto::Server {

/// What happens when the client, having lost an answer, sends the same call again.
enum class CallKind {
    /// It runs again, which does no harm.
    Repeatable,
    /// It gets the first answer again.
    Command,
    /// A predicted action, which changes only the caller's ledger. It gets the first answer again when it has the same
    /// sync data, and it may also come in a batch.
    Action,
};

/// The game's endpoints: checks the session, decodes the call, runs its handler in one transaction and wraps the
/// answer. A handler refuses by throwing Refusal.
class GameApi {
public:
    using Handler = std::function<void(GameCall&)>;

    explicit GameApi(Backend& backend);

    /// For a handler that needs no body.
    void Add(Game::EndpointId endpoint, CallKind kind, Handler handler);

    /// `handler` takes the GameCall and the endpoint's Body.
    template <class Body, class BodyHandler>
    void Add(Game::EndpointId endpoint, CallKind kind, BodyHandler handler)
    {
        AddRoute(endpoint, Body::descriptor(), {kind, [handler](GameCall& call, const google::protobuf::Message* body) {
                                                    handler(call, static_cast<const Body&>(*body));
                                                }});
    }

    template <class Body>
    void AddAction(Game::EndpointId endpoint, void (*apply)(Player&, const Body&))
    {
        Add<Body>(endpoint, CallKind::Action,
                  [apply](GameCall& call, const Body& body) { apply(call.Caller(), body); });
    }

    /// The startup answer is what these send, in the order they were added.
    void AddStartupSection(Handler section);

    /// Nothing for a path that is not in the endpoint table.
    std::optional<HttpAnswer> TryAnswer(const HttpRequest& request);
    /// Sends the whole startup answer, for a call that prepares the player first.
    void RunStartup(GameCall& call) const;

private:
    struct Route {
        CallKind Kind;
        std::function<void(GameCall&, const google::protobuf::Message* body)> Handle;
    };

    void AddRoute(Game::EndpointId endpoint, const google::protobuf::Descriptor* bodyType, Route route);
    std::string Run(const Game::Endpoint& endpoint, const HttpRequest& request, int accountId);
    void RunBatch(GameCall& call, const BatchedRequestsRequest& batch) const;
    const Route& ActionFor(const google::protobuf::Message* body) const;

    Backend& _backend;
    ReplayStore _replays;
    std::map<Game::EndpointId, Route> _routes;
    std::vector<Handler> _startupSections;
};

} // namespace Zavrinto::Server
