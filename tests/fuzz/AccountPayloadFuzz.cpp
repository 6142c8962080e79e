#include "tests/fuzz/Fuzz.h"
#include "zavcore/portal/PortalPayloads.h"

#include <array>

namespace {

using namespace Zavrinto::Core;

template <class Payload>
void Read(std::string_view body)
{
    Fuzz::Refusable([&] { (void)Payload::FromJson(body); });
}

/// The first byte chooses which answer of the account server it claims to be.
constexpr std::array Readers{
    &Read<PortalPlayResponsePayload>,          &Read<PortalErrorResponsePayload>,
    &Read<PortalSocialConnectResponsePayload>, &Read<PortalSocialDisconnectResponsePayload>,
    &Read<PortalUpdateAccountResponsePayload>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Readers[data[0] % Readers.size()](Fuzz::Text(data + 1, size - 1));
    return 0;
}
