/*
 * Applies messages about the session itself: server time, game definitions, startup data, socket
 * login, test cohorts, feature flags and cheats. Most handlers pass their data to one service or
 * model. The startup handler instead sends its nested city message back through
 * ProtoHandlerService, so that the usual handler for that type does the work. Void replies and
 * cheat action pushes are accepted without any effect.
 */
#include "game/design/IGameDefinitionService.h"
#include "game/features/cheats/ICheatService.h"
#include "game/network/NetworkModel.h"
#include "game/network/converters/ConversionChecks.h"
#include "game/network/handlers/ProtoHandlers.h"
#include "modules/clock/IDateTimeProvider.h"
#include "schema/communication.pb.h"
#include "schema/gamedesign.pb.h"
#include "schema/modules/abcohort.pb.h"
#include "schema/modules/cheat.pb.h"
#include "schema/modules/featureflags.pb.h"
#include "schema/modules/servertime.pb.h"
#include "schema/modules/socketserver.pb.h"
#include "schema/startup.pb.h"
#include "zavcore/feature_flags/FeatureFlagsModel.h"
#include "zavcore/feature_flags/IABCohortModel.h"

#include <map>

namespace Zavrinto::Game {
namespace {

using Engine::Inject;

/// A wire map has no order, and would give another in every run.
template <class Value>
Engine::OrderedMap<std::string, Value> SortedByKey(const google::protobuf::Map<std::string, Value>& wireMap)
{
    Engine::OrderedMap<std::string, Value> sorted;
    // Copying into a std::map sorts the entries before they are inserted: wire entries b, c, a go
    // in as a, b, c. The temporary map lives until the loop ends.
    for (const auto& [key, value] : std::map<std::string, Value>(wireMap.begin(), wireMap.end()))
        sorted[key] = value;
    return sorted;
}

class VoidProtoHandler final : public BaseProtoHandler<VoidResponse> {
    void Apply(const VoidResponse&) override {}
};

class ServerTimeProtoHandler final : public BaseProtoHandler<ServerTimeDTO> {
    void Apply(const ServerTimeDTO& message) override
    {
        // The check runs before the clock is set, so a message that it refuses leaves the server
        // time unchanged.
        _dateTime->SetCurrentServerTime(ConversionChecks::RequireTime(
            message.has_current_time(), message.current_time(), "ServerTimeDTO.current_time"));
    }

    Inject<Modules::IDateTimeProvider> _dateTime;
};

class GameDesignResponseProtoHandler final : public BaseProtoHandler<GameDesignResponse> {
    // The raw message goes to the service, with no converter in between.
    void Apply(const GameDesignResponse& message) override { _definitions->UpdateGameDefinitions(message); }

    Inject<IGameDefinitionService> _definitions;
};

class StartupResponseProtoHandler final : public BaseProtoHandler<StartupResponse> {
    void Apply(const StartupResponse& message) override
    {
        // The nested message is handled as if it had arrived alone, and before this method
        // returns. What its handler throws comes out here too. A startup reply without cities
        // changes nothing.
        if (message.has_cities())
            _handlers->Handle(&message.cities());
    }

    // The service collects this handler among the others, so the two refer to each other. Taking
    // the service as an Inject member allows that cycle.
    Inject<ProtoHandlerService> _handlers;
};

/// An open socket stays as it is; the next one uses the new login.
class SocketLoginProtoHandler final : public BaseProtoHandler<SocketLoginResponse> {
    void Apply(const SocketLoginResponse& message) override
    {
        // The credentials go to whichever server is selected when the reply arrives.
        _networkModel->SelectedServer().SetSocketCredentials(message.token(), message.url());
    }

    Inject<NetworkModel> _networkModel;
};

class ABCohortResponseProtoHandler final : public BaseProtoHandler<AbcohortResponse> {
    void Apply(const AbcohortResponse& message) override { _cohorts->UpdateAbTests(SortedByKey(message.ab_tests())); }

    Inject<Core::IABCohortModel> _cohorts;
};

class FeatureFlagsResponseProtoHandler final : public BaseProtoHandler<FeatureFlagsResponse> {
    void Apply(const FeatureFlagsResponse& message) override
    {
        _flags->UpdateFeatureFlags(SortedByKey(message.features()));
    }

    Inject<Core::FeatureFlagsModel> _flags;
};

class CheatResponseProtoHandler final : public BaseProtoHandler<CheatResponse> {
    void Apply(const CheatResponse& message) override
    {
        // All cheats are converted before the service is looked up, so a malformed cheat throws
        // even where there is no service to take the list.
        std::vector<Cheat> cheats;
        for (const CheatDTO& dto : message.cheats())
            cheats.push_back(Convert(dto));
        // The cheat service is optional. Without one the converted list is dropped.
        if (ICheatService* service = _cheats.TryGet())
            service->UpdateCheats(cheats);
    }

    static Cheat Convert(const CheatDTO& dto)
    {
        Cheat cheat{.Name = dto.type(), .Description = dto.description()};
        for (const CheatParamDTO& param : dto.parameters()) {
            // Tested before the write, because the assignment below would silently replace the
            // first parameter. With two parameters named "amount", the second finds the first and
            // throws. That ends the whole message, so none of its cheats reach the service.
            if (cheat.Params.contains(param.key()))
                throw WireFormatError("The cheat '" + dto.type() + "' has two parameters named '" + param.key() + "'.");
            cheat.Params[param.key()] = {
                param.key(), param.value(), {param.valid_values().begin(), param.valid_values().end()}};
        }
        return cheat;
    }

    Inject<ICheatService> _cheats;
};

class CheatActionPushProtoHandler final : public BaseProtoHandler<CheatActionPush> {
    void Apply(const CheatActionPush&) override {}
};

} // namespace

void BindSessionHandlers(Engine::Container& container)
{
    BindHandlers<VoidProtoHandler, ServerTimeProtoHandler, GameDesignResponseProtoHandler, StartupResponseProtoHandler,
                 SocketLoginProtoHandler, ABCohortResponseProtoHandler, FeatureFlagsResponseProtoHandler,
                 CheatResponseProtoHandler, CheatActionPushProtoHandler>(container);
}

} // namespace Zavrinto::Game
