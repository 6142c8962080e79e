/*
 * Receives frames from the socket and feeds the messages inside them to the protobuf handlers. A
 * frame's JSON body names its type and carries the envelope as text, which is turned back into
 * bytes, parsed, and unpacked entry by entry. Initialize has to run before frames arrive, and
 * Dispose undoes it with the same key.
 */
#include "game/network/StompMessageService.h"

#include "game/network/handlers/ProtoHandlerService.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "schema/communication.pb.h"
#include "zavcore/json/JsonRecord.h"

namespace Zavrinto::Game {
namespace {

struct SocketPushWrapper {
    std::string type;
    /// One character, from U+0000 to U+00FF, for each byte of a WrappedResponse.
    std::string serialized;
};
BOOST_DESCRIBE_STRUCT(SocketPushWrapper, (), (type, serialized))

std::string Utf8ToLatin1(std::string_view text)
{
    constexpr unsigned char FirstNonAscii = 0x80;
    // U+00FF, the last character that stands for a byte, is C3 BF in UTF-8, so a greater lead
    // starts U+0100 or beyond.
    constexpr unsigned char LastLatin1Lead = 0xC3;
    constexpr int ContinuationBits = 6;
    constexpr int ContinuationMask = (1 << ContinuationBits) - 1;

    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead > LastLatin1Lead)
            throw WireFormatError("A character of the push stands for no byte.");
        // ASCII is copied as it is. Otherwise two bytes become one: for C3 A9, C3 << 6 is 0x30C0,
        // or-ed with 0x29 it is 0x30E9, and the cast keeps E9. If the text ends after a lead, at()
        // throws.
        if (lead < FirstNonAscii)
            bytes += text[i];
        else
            bytes += static_cast<char>(lead << ContinuationBits | (text.at(++i) & ContinuationMask));
    }
    return bytes;
}

} // namespace

void StompMessageService::Initialize()
{
    _socketClient.RegisterPluginMessageCallback(MessageCallbackEvents, this);
}

void StompMessageService::Dispose()
{
    // The client holds a plain pointer to this object, so the registration must end before the
    // object does.
    _socketClient.UnregisterPluginMessageCallback(MessageCallbackEvents);
}

void StompMessageService::OnStompFrameReceived(const Core::IStompMessage& frame)
{
    try {
        const auto push = Core::Json::Deserialize<SocketPushWrapper>(frame.Body());
        // Frames of another type are ignored before their payload is decoded.
        if (push.type != PushWrapperTypeSocketPush)
            return;

        const auto envelope = Wire::Parse<WrappedResponse>(Utf8ToLatin1(push.serialized));
        // Entries are handled in order, and those before a failing one stay applied.
        for (const google::protobuf::Any& entry : envelope.content())
            _protoHandlers.Handle(ProtobufAnyMapping::Unpack(entry).get());
    } catch (const std::exception&) {
        // Nobody waits for a push, and the next start brings the whole state.
    }
}

} // namespace Zavrinto::Game
