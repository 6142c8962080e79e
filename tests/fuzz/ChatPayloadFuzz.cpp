/*
 * Feeds made-up text to the constructor of one chat payload class per run. The first input byte
 * picks the class, the remaining bytes become its body, and a thrown standard exception is taken
 * as an ordinary answer.
 */
#include "tests/fuzz/Fuzz.h"
#include "zavcore/chat/ChatPayloads.h"

#include <array>

namespace {

using namespace Zavrinto::Core;

template <class Payload>
void Read(const std::string& body)
{
    Fuzz::Refusable([&] { Payload payload(body); });
}

/// The first byte chooses what the chat server claims to have sent.
constexpr std::array Readers{
    &Read<ConnectedMessagePayload>,
    &Read<OutgoingMessagePayload>,
    &Read<MessageUpdatedMessagePayload>,
    &Read<GetConnectedUsersResponsePayload>,
    &Read<GetHistoryResponsePayload>,
    &Read<GetUserMetadataResponsePayload>,
    &Read<UserJoinedPayload>,
    &Read<UserLeftPayload>,
    &Read<UserMetadataUpdatedMessagePayload>,
    &Read<OtherUserMetadataUpdatedMessagePayload>,
    &Read<ChannelMetadataUpdatedMessagePayload>,
    &Read<JoinedChannelPayload>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // With twelve readers, a first byte of 14 gives index 2, the message update. Adding or moving
    // a reader changes what stored inputs select.
    Readers[data[0] % Readers.size()](std::string(Fuzz::Text(data + 1, size - 1)));
    return 0;
}
