#pragma once

#include "engine/core/TypeName.h"
#include "engine/time/DateTime.h"
#include "game/design/IGameDefinitionDataProvider.h"

#include <string_view>

namespace google::protobuf {
class Timestamp;
}

namespace Zavrinto::Game {

/// How converters and handlers meet a message that they cannot use.
namespace ConversionChecks {

/// Throws WireFormatError unless the field, named as in "CityDTO.last_update", is present.
void RequireField(bool present, std::string_view field);
Engine::DateTime RequireTime(bool present, const google::protobuf::Timestamp& time, std::string_view field);
void LogSkipped(std::string_view definitionId, std::string_view reason);

/// For an entry that is useless without its definition. An unknown id is logged, and the caller skips the entry.
template <class T>
const T* FindOrLog(const IGameDefinitionDataProvider& definitions, std::string_view definitionId)
{
    const T* definition = definitions.Get<T>(definitionId);
    if (!definition)
        LogSkipped(definitionId, "the design data has no such " + Engine::ShortTypeName(typeid(T)));
    return definition;
}

} // namespace ConversionChecks

} // namespace Zavrinto::Game
