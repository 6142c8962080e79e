/*
 * Expands the endpoint list KESTRO_ENDPOINTS twice: into one factory function for each row, and
 * into one static table of Endpoint rows. A factory passes its Call to MakeCall, which reads path
 * and method back from the table, so a call and its row can't disagree. Searches by path or name
 * scan that table, while Get uses the Call value as an index into it. The rows must therefore
 * stand in the order of the Call values.
 */
#include "game/network/wire/RequestMapping.h"

#include <algorithm>
#include <array>

#include "schema/Tutorial.pb.h"
#include "schema/ads.pb.h"
#include "schema/batch.pb.h"
#include "schema/building.pb.h"
#include "schema/chest.pb.h"
#include "schema/communication.pb.h"
#include "schema/empty.pb.h"
#include "schema/gamedesign.pb.h"
#include "schema/guild.pb.h"
#include "schema/manager.pb.h"
#include "schema/modules/abcohort.pb.h"
#include "schema/modules/cheat.pb.h"
#include "schema/modules/featureflags.pb.h"
#include "schema/modules/ranking.pb.h"
#include "schema/modules/servertime.pb.h"
#include "schema/modules/shop.pb.h"
#include "schema/modules/socketserver.pb.h"
#include "schema/modules/tracking.pb.h"
#include "schema/player.pb.h"
#include "schema/production-slot.pb.h"
#include "schema/production.pb.h"
#include "schema/property.pb.h"
#include "schema/quarter.pb.h"
#include "schema/questline.pb.h"
#include "schema/recipe-unlock.pb.h"
#include "schema/resource.pb.h"
#include "schema/startup.pb.h"
#include "schema/upgrade.pb.h"

namespace Zavrinto::Game {
namespace {

// Indexed by the numeric value of Method in NameOf and searched in ParseMethod, so the order here
// must be that of the enumerators: "GET" stands for value 0 and "PUT" for value 3.
constexpr std::array<std::string_view, 4> MethodNames{"GET", "POST", "DELETE", "PUT"};

// Makes a string from the row's path and moves the body pointer into the call. The body is null
// for an endpoint that takes none. Reply only selects the call's type, through NetworkCallFor.
template <class Reply>
std::shared_ptr<const NetworkCallFor<Reply>> MakeCall(EndpointId id,
                                                      std::shared_ptr<const google::protobuf::Message> body)
{
    const Endpoint& endpoint = RequestMapping::Get(id);
    NetworkCall call{id, std::string(endpoint.Path), endpoint.Method, std::move(body)};
    return std::make_shared<NetworkCallFor<Reply>>(NetworkCallFor<Reply>{std::move(call)});
}

// The pointer to member chooses the column, so one linear search serves both Path and Name. The
// first matching row wins. The result points into the static table and stays valid, so nobody has
// to free it.
const Endpoint* FindEndpoint(std::string_view Endpoint::* column, std::string_view text)
{
    const auto endpoints = RequestMapping::Endpoints();
    const auto found = std::ranges::find(endpoints, text, column);
    return found == endpoints.end() ? nullptr : &*found;
}

} // namespace

// The leading :: is needed because the message classes live in the global namespace, not in this
// one. Copying the body into a shared object lets the caller change or destroy its own message
// afterwards.
#define KESTRO_FACTORY(name, method, path, Body, Reply)                                                                \
    std::shared_ptr<const NetworkCallFor<::Reply>> RequestMapping::name(const ::Body& body)                            \
    {                                                                                                                  \
        return MakeCall<::Reply>(Call::name, std::make_shared<::Body>(body));                                          \
    }
// The null body matches the null BodyType that the same endpoint has in its table row.
#define KESTRO_BODILESS_FACTORY(name, method, path, Reply)                                                             \
    std::shared_ptr<const NetworkCallFor<::Reply>> RequestMapping::name()                                              \
    {                                                                                                                  \
        return MakeCall<::Reply>(Call::name, nullptr);                                                                 \
    }
// Defines the factories that the header declares from the same list. A new row needs the schema
// headers of its messages included above, because copying a body and asking for a descriptor both
// need the complete class.
KESTRO_ENDPOINTS(KESTRO_FACTORY, KESTRO_BODILESS_FACTORY)

#define KESTRO_ROW(name, method, path, Body, Reply)                                                                    \
    Endpoint{Call::name, #name, Method::method, path, ::Body::descriptor(), ::Reply::descriptor()},
#define KESTRO_BODILESS_ROW(name, method, path, Reply)                                                                 \
    Endpoint{Call::name, #name, Method::method, path, nullptr, ::Reply::descriptor()},

std::span<const Endpoint> RequestMapping::Endpoints()
{
    // Built on the first call, because the descriptors come from function calls at run time. The
    // array takes its length from the rows, and the comma after the last one is allowed in a
    // braced list.
    static const std::array endpoints{KESTRO_ENDPOINTS(KESTRO_ROW, KESTRO_BODILESS_ROW)};
    return endpoints;
}

// There is no bounds check, so the value must be a Call that has a row, and row n must hold the
// Call of value n.
const Endpoint& RequestMapping::Get(Call call)
{
    return Endpoints()[static_cast<std::size_t>(call)];
}

const Endpoint* RequestMapping::FindByPath(std::string_view path)
{
    return FindEndpoint(&Endpoint::Path, path);
}

std::string_view RequestMapping::NameOf(Call call)
{
    return Get(call).Name;
}

// A value beyond the four names throws std::out_of_range instead of reading past the array.
std::string_view RequestMapping::NameOf(Method method)
{
    return MethodNames.at(static_cast<std::size_t>(method));
}

// The names are the factory names turned into text, so "ChestOpen" gives Call::ChestOpen and
// "chestopen" gives nothing.
std::optional<RequestMapping::Call> RequestMapping::ParseCall(std::string_view name)
{
    const Endpoint* endpoint = FindEndpoint(&Endpoint::Name, name);
    if (!endpoint)
        return std::nullopt;
    return endpoint->Identifier;
}

std::optional<RequestMapping::Method> RequestMapping::ParseMethod(std::string_view name)
{
    const auto found = std::ranges::find(MethodNames, name);
    if (found == MethodNames.end())
        return std::nullopt;
    // The position is the enumeration value: "DELETE" is found at offset 2 and becomes the Method
    // of value 2.
    return static_cast<Method>(found - MethodNames.begin());
}

} // namespace Zavrinto::Game
