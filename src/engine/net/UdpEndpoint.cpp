/*
 * Checks an IPv4 address and port once, then sends each datagram through a short-lived socket of
 * its own.
 */
#include "engine/net/UdpEndpoint.h"

#include <arpa/inet.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace Engine {

// The cast may cut the port, 70000 to 4464, but the body checks the uncut value and throws.
UdpEndpoint::UdpEndpoint(const std::string& ip, int port) : _port(htons(static_cast<std::uint16_t>(port)))
{
    if (inet_pton(AF_INET, ip.c_str(), &_address) != 1 || !std::in_range<std::uint16_t>(port))
        throw std::invalid_argument(ip + ":" + std::to_string(port) + " is not an IPv4 address and port.");
}

bool UdpEndpoint::Send(std::string_view bytes) const
{
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (handle < 0)
        return false;
    const sockaddr_in target{.sin_family = AF_INET, .sin_port = _port, .sin_addr = {_address}};
    // On a non-blocking socket a full buffer is an error, not a wait.
    const auto sent =
        sendto(handle, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    close(handle);
    return sent >= 0;
}

} // namespace Engine
