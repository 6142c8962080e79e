#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An absolute http, https, ws or wss address, taken apart.
struct Url {
    /// Lower case.
    std::string Scheme;
    /// Lower case; an IPv6 address keeps its brackets.
    std::string Host;
    /// The scheme's own where the text names none.
    std::uint16_t Port = 0;
    /// The path with its query.
    std::string Target;

    /// Nothing for a malformed text or another scheme.
    static std::optional<Url> Parse(std::string_view text);

    bool IsHttp() const { return Scheme == "http" || Scheme == "https"; }
    bool IsSecure() const { return Scheme == "https" || Scheme == "wss"; }
    bool HasSameOrigin(const Url& other) const;
    /// The host, and the port unless it is the scheme's own.
    std::string Authority() const;
};

} // namespace Engine
