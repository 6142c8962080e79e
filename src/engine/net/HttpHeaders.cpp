/*
 * Finds a header by walking through the list, and checks headers before they are put on the wire.
 */
#include "engine/net/HttpHeaders.h"

#include "engine/core/Strings.h"

namespace Engine {

const std::string* FindHeader(const HttpHeaders& headers, std::string_view name)
{
    for (const auto& [key, value] : headers) {
        if (Strings::EqualsIgnoreCase(key, name))
            return &value;
    }
    return nullptr;
}

bool AreHeadersWellFormed(const HttpHeaders& headers)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL in the set, where a C string would end. Colons and spaces are
    // forbidden in names only.
    return std::ranges::all_of(headers, [](const auto& header) {
        const auto& [name, value] = header;
        return !name.empty() && name.find_first_of("\0\r\n: "sv) == std::string::npos &&
               value.find_first_of("\0\r\n"sv) == std::string::npos;
    });
}

} // namespace Engine
