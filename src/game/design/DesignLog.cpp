/*
 * Hands a flaw to the handler when one is set and otherwise to the log; the handler gets the bare
 * message, so only the log tells the two kinds apart.
 */
#include "game/design/DesignLog.h"

#include "game/integration/logger/LoggerGame.h"

namespace Zavrinto::Game {

void DesignLog::DefinitionError(const std::string& message) const
{
    if (_handler)
        _handler(message);
    else
        Core::CoreLogger::Error(LoggerGame::Game_Definitions, message);
}

void DesignLog::ConversionError(const std::string& message) const
{
    if (_handler)
        _handler(message);
    else
        Core::CoreLogger::Error(LoggerGame::Game_Error, message);
}

} // namespace Zavrinto::Game
