#pragma once

#include <string>

namespace Zavrinto::Game {

/// A developer's wish to choose the server, which the next boot grants before it logs in. An Engine::Global, so that it
/// outlasts the reload that the console starts for it.
struct ServerSelectionRequest {
    bool Pending = false;
    /// The server played on when the wish was made, to whose player the actions still unsent belong. Empty for none.
    std::string PreviousMasterUrl;
};

} // namespace Zavrinto::Game
