#pragma once

#include "server/net/Listener.h"

#include <optional>

namespace Zavrinto::Server {

struct Backend;

/// The JSON calls below /core/api (accounts, campaigns, support) and the pages that they link to.
namespace CoreApi {

/// Nothing for a path that is not one of these. A password is hashed or checked by a slow answer.
std::optional<Reply> TryAnswer(Backend& backend, const HttpRequest& request);

} // namespace CoreApi
} // namespace Zavrinto::Server
