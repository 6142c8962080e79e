#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "game/network/wire/NetworkCall.h"

namespace google::protobuf {
class Descriptor;
}

// Declared rather than included, so that a caller compiles only the schema files it uses.
#define KESTRO_DECLARE_MESSAGES(name, method, path, Body, Reply)                                                       \
    class Body;                                                                                                        \
    class Reply;
#define KESTRO_DECLARE_REPLY(name, method, path, Reply) class Reply;
KESTRO_ENDPOINTS(KESTRO_DECLARE_MESSAGES, KESTRO_DECLARE_REPLY)
#undef KESTRO_DECLARE_MESSAGES
#undef KESTRO_DECLARE_REPLY

namespace Zavrinto::Game {

/// One row of the endpoint table, for code that routes or restores calls instead of making them.
struct Endpoint {
    EndpointId Identifier;
    std::string_view Name;
    EndpointMethod Method;
    std::string_view Path;
    /// Null for an endpoint that takes no body.
    const google::protobuf::Descriptor* BodyType;
    const google::protobuf::Descriptor* ReplyType;
};

/// The kind of call that is answered with Reply.
template <class Reply>
using NetworkCallFor = std::conditional_t<std::is_same_v<Reply, VoidResponse>, NetworkAction, NetworkRequest<Reply>>;

/// Makes the calls of the game server: one factory for each row of EndpointTable.h, such as
///
///     std::shared_ptr<const NetworkRequest<OpenChestResponse>> ChestOpen(const OpenChestRequest& body);
///     std::shared_ptr<const NetworkAction> GuildsLeave();
///
/// Every call is a new object with its own copy of the body.
class RequestMapping {
public:
    using Call = EndpointId;
    using Method = EndpointMethod;

    RequestMapping() = delete;

#define KESTRO_FACTORY(name, method, path, Body, Reply)                                                                \
    static std::shared_ptr<const NetworkCallFor<::Reply>> name(const ::Body& body);
#define KESTRO_BODILESS_FACTORY(name, method, path, Reply) static std::shared_ptr<const NetworkCallFor<::Reply>> name();
    KESTRO_ENDPOINTS(KESTRO_FACTORY, KESTRO_BODILESS_FACTORY)
#undef KESTRO_FACTORY
#undef KESTRO_BODILESS_FACTORY

    /// In the order of the Call values.
    static std::span<const Endpoint> Endpoints();
    static const Endpoint& Get(Call call);
    /// Null unless the whole path is that of an endpoint.
    static const Endpoint* FindByPath(std::string_view path);

    /// The names under which calls are saved. Parsing is exact and case-sensitive.
    static std::string_view NameOf(Call call);
    static std::string_view NameOf(Method method);
    static std::optional<Call> ParseCall(std::string_view name);
    static std::optional<Method> ParseMethod(std::string_view name);
};

} // namespace Zavrinto::Game
