#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zavrinto::Server {

/// The names by which programs on this machine reach the server. A Host header that names anything else may come from a
/// web page whose own name was pointed at 127.0.0.1, and an Origin of anything else is another site's page.
class LoopbackNames {
public:
    /// `names` are lower case.
    LoopbackNames(std::vector<std::string> names, std::uint16_t port) : _names(std::move(names)), _port(port) {}

    /// One of the names, without a port or with the server's. No header at all comes from no browser, and is taken.
    bool AcceptsHost(std::string_view host) const;
    /// "http://" and one of the names with the server's port. Only a browser sends one, and not for every request.
    bool AcceptsOrigin(std::string_view origin) const;

private:
    bool IsName(std::string_view name) const;

    std::vector<std::string> _names;
    std::uint16_t _port;
};

} // namespace Zavrinto::Server
