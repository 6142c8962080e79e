#pragma once

#include "game/network/wire/WireFormatError.h"

namespace Zavrinto::Game {

/// A design message is well encoded, but lacks something or contradicts itself.
class DesignDataError : public WireFormatError {
public:
    using WireFormatError::WireFormatError;
};

} // namespace Zavrinto::Game
