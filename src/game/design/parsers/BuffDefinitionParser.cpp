/*
 * Copies buff messages into the model's buff objects, singly or as a list whose entries each go
 * through the single-buff Parse.
 */
#include "game/design/parsers/BuffDefinitionParser.h"

namespace Zavrinto::Game {

const BuffDefinition* BuffDefinitionParser::Parse(const BuffDefinitionDTO& dto) const
{
    auto* buff = _parser.GetOrCreate<BuffDefinition>(dto.definition_id());
    if (!buff)
        return nullptr;

    // These assignments change the one object kept for the id, so parsing it again alters the buff
    // for everyone who holds its pointer.
    buff->BuffType = dto.buff_type();
    buff->CalculationType = ToBuffCalculation(dto.calculation_type());
    buff->Value = dto.value();
    buff->Order = dto.order();
    return buff;
}

std::vector<const BuffDefinition*>
BuffDefinitionParser::ParseBuffDefinitions(const google::protobuf::RepeatedPtrField<BuffDefinitionDTO>& dtos) const
{
    return _parser.ParseList(dtos, [this](const BuffDefinitionDTO& dto) { return Parse(dto); });
}

} // namespace Zavrinto::Game
