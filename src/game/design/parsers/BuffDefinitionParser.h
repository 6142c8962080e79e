#pragma once

#include "game/design/definitions/BuffDefinition.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/buff.pb.h"

namespace Zavrinto::Game {

/// Parses buffs, whether they stand alone or inside the level of a manager or a structure.
class BuffDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const BuffDefinition* Parse(const BuffDefinitionDTO& dto) const;
    std::vector<const BuffDefinition*>
    ParseBuffDefinitions(const google::protobuf::RepeatedPtrField<BuffDefinitionDTO>& dtos) const;
};

} // namespace Zavrinto::Game
