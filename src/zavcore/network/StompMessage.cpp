/*
 * Turns wire text into a StompMessage and back. FromMessage hands one shrinking view to TakeLine,
 * TakeHeaders and TakeBody in turn, and each takes its part off the front, so their order must
 * follow the layout of a frame. ToString writes the same layout from the fields.
 */
#include "zavcore/network/StompMessage.h"

namespace Zavrinto::Core {
namespace {

/// Takes the next line off `text`. A line ends at LF, CR or CR LF.
std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // CR is tried before LF, so CR LF counts as one ending and not as an extra empty line, which
    // would end the headers early.
    if (text.starts_with('\r'))
        text.remove_prefix(1);
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    return line;
}

StompHeaderMap TakeHeaders(std::string_view& text)
{
    StompHeaderMap headers;
    for (std::string_view line = TakeLine(text); !line.empty(); line = TakeLine(text)) {
        // A line without a colon is skipped. The value keeps further colons: "a:b:c" gives "b:c"
        // under "a".
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
            headers.try_emplace(std::string(line.substr(0, colon)), line.substr(colon + 1));
    }
    return headers;
}

// Stops at the first line that ends in NUL and leaves the NUL out. Line endings become LF, and
// without a NUL the last line gets one too: "a" gives "a\n".
std::string TakeBody(std::string_view& text)
{
    std::string body;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (line.ends_with('\0'))
            return body.append(line.substr(0, line.size() - 1));
        body.append(line).push_back('\n');
    }
    return body;
}

} // namespace

StompMessage::StompMessage(std::string command, StompHeaderMap headers)
    : StompMessage(std::move(command), {}, std::move(headers))
{}

StompMessage::StompMessage(std::string command, std::string body, StompHeaderMap headers)
    : _command(std::move(command)), _body(std::move(body)), _headers(std::move(headers))
{}

StompMessage StompMessage::FromMessage(std::string_view text)
{
    StompMessage frame;
    frame._command = TakeLine(text);
    frame._headers = TakeHeaders(text);
    frame._body = TakeBody(text);
    return frame;
}

void StompMessage::SetHeader(const std::string& key, std::string value)
{
    _headers.insert_or_assign(key, std::move(value));
}

std::optional<std::string> StompMessage::TryGetHeader(std::string_view key) const
{
    const std::string* value = _headers.TryGet(key);
    return value ? std::optional(*value) : std::nullopt;
}

std::string StompMessage::ToString() const
{
    std::string text = _command + '\n';
    for (const auto& [key, value] : _headers)
        text += key + ':' + value + '\n';
    return text + '\n' + _body + '\0';
}

} // namespace Zavrinto::Core
