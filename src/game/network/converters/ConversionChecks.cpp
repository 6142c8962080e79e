/*
 * Gives converters two answers to bad input: an exception for a missing field, and a log entry for
 * an entry that can be left out.
 */
#include "game/network/converters/ConversionChecks.h"

#include "game/integration/logger/LoggerGame.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "game/network/wire/WireFormatError.h"

namespace Zavrinto::Game {

void ConversionChecks::RequireField(bool present, std::string_view field)
{
    if (!present)
        throw WireFormatError(std::string(field) + " is missing.");
}

Engine::DateTime ConversionChecks::RequireTime(bool present, const google::protobuf::Timestamp& time,
                                               std::string_view field)
{
    // Comes first because protobuf reads an absent timestamp as zero, which would pass for a real
    // date.
    RequireField(present, field);
    return DtoConverterHelper::ToDateTime(time);
}

void ConversionChecks::LogSkipped(std::string_view definitionId, std::string_view reason)
{
    // Only writes to the log; leaving the entry out is up to the caller.
    Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, {}, "Skipped the entry '{0}': {1}.", definitionId, reason);
}

} // namespace Zavrinto::Game
