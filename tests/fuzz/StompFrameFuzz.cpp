#include "tests/fuzz/Fuzz.h"
#include "zavcore/network/StompMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Zavrinto::Core::StompMessage;
    const StompMessage frame = StompMessage::FromMessage(Fuzz::Text(data, size));
    (void)frame["destination"];
    (void)frame["X-SocketServer-Plugin"];
    // What was read is sent again as it is.
    (void)StompMessage::FromMessage(frame.ToString());
    return 0;
}
