#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// An IPv4 address and port to send datagrams to.
class UdpEndpoint {
public:
    /// Throws std::invalid_argument unless `ip` is numeric and the port is one; no name is looked up.
    UdpEndpoint(const std::string& ip, int port);

    /// Never blocks. False when the datagram did not leave.
    bool Send(std::string_view bytes) const;

private:
    /// Both in network byte order.
    std::uint32_t _address = 0;
    std::uint16_t _port = 0;
};

} // namespace Engine
