/*
 * Stores network calls in the saved game and restores them. Endpoint and method are written as
 * names through RequestMapping and parsed back from them, and the body is packed as a
 * self-describing protobuf message. Writing copies what it is given, while reading checks the
 * names, then the body, then the sync data, and throws at the first that fails.
 */
#include "game/network/converters/NetworkCallDtoConverter.h"

#include "engine/core/Strings.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "game/network/wire/RequestMapping.h"
#include "schema/gamestate.pb.h"
#include "schema/synchronization.pb.h"

namespace Zavrinto::Game {
namespace {

// True when the text is valid Base64 and its bytes parse as SyncData. The parsed message is thrown
// away; the text itself is what the call keeps.
bool IsSyncData(const std::string& text)
{
    const std::optional<std::string> bytes = Engine::Strings::FromBase64(text);
    return bytes && SyncData().ParseFromString(*bytes);
}

} // namespace

NetworkCallDTO NetworkCallDtoConverter::Convert(const NetworkCall& call)
{
    NetworkCallDTO dto;
    dto.set_identifier(std::string(RequestMapping::NameOf(call.Identifier)));
    dto.set_destination(call.Destination);
    dto.set_method(std::string(RequestMapping::NameOf(call.Method)));
    // A call without a body leaves the field unset.
    if (call.Body)
        *dto.mutable_body() = Wire::Pack(*call.Body);
    dto.set_syncdata(call.SyncData);
    return dto;
}

std::shared_ptr<const NetworkCall> NetworkCallDtoConverter::Convert(const NetworkCallDTO& dto)
{
    const auto identifier = RequestMapping::ParseCall(dto.identifier());
    const auto method = RequestMapping::ParseMethod(dto.method());
    // Both results are optionals and are dereferenced below, so neither may be empty past this
    // point.
    if (!identifier || !method)
        throw WireFormatError("The call '" + dto.method() + " " + dto.identifier() + "' is unknown.");

    auto body = ProtobufAnyMapping::Unpack(dto.body());
    if (!body)
        throw WireFormatError("The call '" + dto.identifier() + "' has no body of a known type.");
    // A server refuses a batch with sync data that it cannot read, and would refuse it at every start.
    if (!dto.syncdata().empty() && !IsSyncData(dto.syncdata()))
        throw WireFormatError("The call '" + dto.identifier() + "' has damaged sync data.");
    // The sync data is passed on as the original text, not encoded anew.
    return std::make_shared<NetworkCall>(
        NetworkCall{*identifier, dto.destination(), *method, std::move(body), dto.syncdata()});
}

} // namespace Zavrinto::Game
