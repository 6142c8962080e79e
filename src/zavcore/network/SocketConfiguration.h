#pragma once

#include "engine/net/WebSocket.h"

#include <string>

namespace Zavrinto::Core {

/// The settings of one opening of a websocket.
struct SocketConfiguration {
    Engine::HttpHeaders HandShakeHeaders;
    /// How many reconnect attempts follow a failed opening.
    int ConnectionRetryAttempts = 0;
    int ConnectionRetryIntervalInMilliseconds = 0;
    int ConnectionTimeoutInMilliseconds = 5000;
    int TimeoutInMilliseconds = 10000;
    /// When set, it alone decides on the server's certificate.
    Engine::CertificateVerifier CertificateVerifyer;

    /// For diagnostics.
    std::string ToString() const;
};

} // namespace Zavrinto::Core
