#pragma once

#include <memory>
#include <string>

#include "game/network/wire/EndpointTable.h"

namespace google::protobuf {
class Message;
}

namespace Zavrinto::Game {

/// Names an endpoint of the game server. Usually spelt RequestMapping::Call.
enum class EndpointId {
#define KESTRO_ENDPOINT_ID(name, ...) name,
    KESTRO_ENDPOINTS(KESTRO_ENDPOINT_ID, KESTRO_ENDPOINT_ID)
#undef KESTRO_ENDPOINT_ID
};

/// The HTTP method of an endpoint. Usually spelt RequestMapping::Method.
enum class EndpointMethod { GET, POST, DELETE, PUT };

/// One call of the game server, made by RequestMapping and never changed afterwards.
/// Calls are shared and told apart by address: two equal purchases are still two calls.
struct NetworkCall {
    EndpointId Identifier{};
    /// The path, appended as it is to the game server's URL.
    std::string Destination;
    EndpointMethod Method{};
    /// Null for an endpoint that takes no body.
    std::shared_ptr<const google::protobuf::Message> Body;
    /// The "Sync-Data" header of a player's action, in base64; empty for other calls. The gateway stamps it on its
    /// own copy of the call, which is the one that is saved and sent again.
    std::string SyncData;
};

/// A call that is answered with a VoidResponse.
struct NetworkAction : NetworkCall {};

/// A call that is answered with a message of type T.
template <class T>
struct NetworkRequest : NetworkCall {
    using Reply = T;
};

} // namespace Zavrinto::Game
