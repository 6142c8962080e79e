#pragma once

#include <stdexcept>

namespace Zavrinto::Game {

/// Bytes from a peer or a file are not the message they should be, or the message holds an impossible value.
class WireFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Zavrinto::Game
