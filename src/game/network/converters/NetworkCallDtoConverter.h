#pragma once

#include "game/network/wire/NetworkCall.h"

class NetworkCallDTO;

namespace Zavrinto::Game {

/// Writes a call into the saved game, and reads it back.
class NetworkCallDtoConverter {
public:
    static NetworkCallDTO Convert(const NetworkCall& call);
    /// Throws WireFormatError for an unknown endpoint, method or type of body, or damaged sync data.
    static std::shared_ptr<const NetworkCall> Convert(const NetworkCallDTO& dto);
};

} // namespace Zavrinto::Game
