/*
 * Parses the input as a response envelope, prints it, then unpacks and prints the entries it
 * carries.
 */
#include "game/network/wire/ProtobufAnyMapping.h"
#include "game/network/wire/WireMessage.h"
#include "schema/communication.pb.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Zavrinto::Game;
    Fuzz::Refusable([&] {
        const auto envelope = Wire::Parse<WrappedResponse>(Fuzz::Text(data, size));
        (void)Wire::ToString(envelope);
        // Refusal is caught per entry inside the loop, so one that throws while unpacking does not
        // keep later entries from being tried.
        for (const google::protobuf::Any& entry : envelope.content())
            Fuzz::Refusable([&] {
                // The log prints what arrived, whether or not it unpacks.
                if (const auto message = ProtobufAnyMapping::Unpack(entry))
                    (void)Wire::ToString(*message);
            });
    });
    return 0;
}
