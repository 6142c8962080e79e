#pragma once

#include <cstdint>
#include <string>

namespace Zavrinto::Game {

/// The way of the manager and property actions to an integer resource.
class IResourceConsoleActions {
public:
    virtual ~IResourceConsoleActions() = default;
    /// Changes the resource locally and on the server; a negative amount takes.
    virtual void CheatResource(const std::string& resourceId, std::int64_t amount) = 0;
};

} // namespace Zavrinto::Game
