#pragma once

#include <functional>
#include <string>

namespace Zavrinto::Game {

/// Where flaws of the design data that do not stop its parsing are reported.
/// The default is the game's log, which is for the main thread; any other thread brings a handler of its own.
class DesignLog {
public:
    using Handler = std::function<void(const std::string& message)>;

    DesignLog() = default;
    explicit DesignLog(Handler handler) : _handler(std::move(handler)) {}

    void DefinitionError(const std::string& message) const;
    void ConversionError(const std::string& message) const;

private:
    Handler _handler;
};

} // namespace Zavrinto::Game
