/*
 * Renders the socket settings as text: first the handshake headers, one to a line, then the retry
 * and timeout values.
 */
#include "zavcore/network/SocketConfiguration.h"

#include <fmt/format.h>

namespace Zavrinto::Core {

std::string SocketConfiguration::ToString() const
{
    std::string text = "HandShakeHeaders:\n";
    // Doubled braces print as one, so key "a" with value "b" gives "{a, b}"; without headers the
    // title line stands alone.
    for (const auto& [key, value] : HandShakeHeaders)
        text += fmt::format("{{{}, {}}}\n", key, value);
    return text + fmt::format("ConnectionRetryAttempts: {}\n"
                              "ConnectionRetryIntervalInMilliseconds: {}\n"
                              "ConnectionTimeoutInMilliseconds: {}\n"
                              "TimeoutInMilliseconds: {}",
                              ConnectionRetryAttempts, ConnectionRetryIntervalInMilliseconds,
                              ConnectionTimeoutInMilliseconds, TimeoutInMilliseconds);
}

} // namespace Zavrinto::Core
