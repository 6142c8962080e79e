#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>

namespace Engine {

using HttpHeaders = OrderedMap<std::string, std::string>;

/// Ignores the case of the name. Null when there is none.
const std::string* FindHeader(const HttpHeaders& headers, std::string_view name);

/// False when a name or a value could break out of its line. Values such as session ids come from a server.
bool AreHeadersWellFormed(const HttpHeaders& headers);

} // namespace Engine
