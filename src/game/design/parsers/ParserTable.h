#pragma once

#include "game/design/GameDefinition.h"
#include "game/network/wire/WireMessage.h"

#include <string_view>

namespace Zavrinto::Game {

class GameDefinitionModel;
class GameDefinitionParserService;

/// What the design layer knows of one type of message.
struct ParserEntry {
    const IGameDefinition* (*Parse)(GameDefinitionParserService& service, const Wire::Message& message) = nullptr;
    /// Resolves a reference to such a message. Null where its definitions have no id.
    const GameDefinition* (*GetOrCreate)(GameDefinitionModel& model, std::string_view definitionId) = nullptr;
};

/// Null for a type that the client ignores.
const ParserEntry* FindParser(const Wire::MessageType& type);

} // namespace Zavrinto::Game
