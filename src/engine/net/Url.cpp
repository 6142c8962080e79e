/*
 * Takes addresses apart with libcurl's URL parser. Parse lowers the scheme and host and fills in
 * the port, so that HasSameOrigin and Authority can work with plain comparisons.
 */
#include "engine/net/Url.h"

#include "engine/core/Strings.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace Engine {
namespace {

std::optional<std::string> ReadPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    // libcurl allocated the text, so curl_free has to release it, after the return value has been
    // copied from it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

std::uint16_t DefaultPort(const Url& url)
{
    return url.IsSecure() ? 443 : 80;
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // A NUL would cut the text short in c_str(), and another address than the given one would be
    // parsed. The flag admits schemes that libcurl itself may not speak, such as ws.
    if (text.find('\0') != std::string_view::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;

    Url url;
    url.Scheme = Strings::ToLower(ReadPart(parsed.get(), CURLUPART_SCHEME).value_or(""));
    url.Host = Strings::ToLower(ReadPart(parsed.get(), CURLUPART_HOST).value_or(""));
    if (url.Host.empty() || !(url.IsHttp() || url.Scheme == "ws" || url.Scheme == "wss"))
        return std::nullopt;

    const std::string port = ReadPart(parsed.get(), CURLUPART_PORT).value_or("");
    // The default depends on Scheme, which therefore has to be set first.
    url.Port = Strings::ParseNumber<std::uint16_t>(port).value_or(DefaultPort(url));
    url.Target = ReadPart(parsed.get(), CURLUPART_PATH).value_or("/");
    // A fragment is left out, as it is not sent to servers.
    if (const auto query = ReadPart(parsed.get(), CURLUPART_QUERY))
        url.Target += "?" + *query;
    return url;
}

bool Url::HasSameOrigin(const Url& other) const
{
    // Under https an address without a port equals one that names 443, because Parse has filled it
    // in.
    return Scheme == other.Scheme && Host == other.Host && Port == other.Port;
}

std::string Url::Authority() const
{
    return Port == DefaultPort(*this) ? Host : fmt::format("{}:{}", Host, Port);
}

} // namespace Engine
