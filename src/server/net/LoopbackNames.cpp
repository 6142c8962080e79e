/*
 * Decides from the text of a Host or Origin header whether a request names this server: each check
 * splits at the first colon, compares the port with the server's own and looks the rest up among
 * the known names.
 */
#include "server/net/LoopbackNames.h"

#include <algorithm>
#include <cctype>

namespace Zavrinto::Server {

namespace {

constexpr std::uint16_t HttpPort = 80;

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase)
{
    // Texts of unequal length are never equal here, and tolower needs the unsigned value because a
    // negative one is undefined.
    return std::ranges::equal(text, lowerCase, [](unsigned char character, char lower) {
        return std::tolower(character) == static_cast<unsigned char>(lower);
    });
}

} // namespace

bool LoopbackNames::IsName(std::string_view name) const
{
    return std::ranges::any_of(_names, [&](const std::string& known) { return EqualsIgnoringCase(name, known); });
}

bool LoopbackNames::AcceptsHost(std::string_view host) const
{
    if (host.empty())
        return true;
    const std::size_t colon = host.find(':');
    if (colon == std::string_view::npos)
        return IsName(host);
    // The port is compared as text: with port 8080, a known name followed by ":8080" passes, but
    // ":" or ":08080" does not.
    return IsName(host.substr(0, colon)) && host.substr(colon + 1) == std::to_string(_port);
}

bool LoopbackNames::AcceptsOrigin(std::string_view origin) const
{
    constexpr std::string_view Scheme = "http://";
    if (origin.empty())
        return true;
    // An origin shorter than the scheme, such as "null", fails here, so the next substr cannot
    // start past its end.
    if (!EqualsIgnoringCase(origin.substr(0, Scheme.size()), Scheme))
        return false;
    const std::string_view authority = origin.substr(Scheme.size());
    // A browser leaves out the port that the scheme implies, and writes every other one.
    const std::size_t colon = authority.find(':');
    if (colon == std::string_view::npos)
        return _port == HttpPort && IsName(authority);
    return IsName(authority.substr(0, colon)) && authority.substr(colon + 1) == std::to_string(_port);
}

} // namespace Zavrinto::Server
