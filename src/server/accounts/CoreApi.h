#pragma once

#include "server/net/Http.h"

#include <optional>

namespace Zavrinto::Server {

struct Backend;

/// The JSON calls below /core/api (accounts, campaigns, support) and the pages that they link to.
namespace CoreApi {

/// Nothing for a path that is not one of these.
std::optional<HttpAnswer> TryAnswer(Backend& backend, const HttpRequest& request);

} // namespace CoreApi
} // namespace Zavrinto::Server
