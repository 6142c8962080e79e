#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Engine {

/// Where connections really go and whom they trust. Network owns it, and both of its transports read it.
struct ConnectionSettings {
    /// By lower-case host name.
    std::map<std::string, std::uint16_t> LoopbackPorts;
    /// PEM text; empty for the system's own list.
    std::string TrustedCertificates;
};

} // namespace Engine
