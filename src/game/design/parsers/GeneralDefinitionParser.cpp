/*
 * Resolves references, gathers them into sets, and unpacks envelopes, whose content goes back to
 * the parsing service.
 */
#include "game/design/parsers/GeneralDefinitionParser.h"

#include "game/network/wire/ProtobufAnyMapping.h"

namespace Zavrinto::Game {

const GameDefinition* GeneralDefinitionParser::Parse(const DefinitionReferenceDTO& dto) const
{
    return Resolve(dto);
}

const DefinitionSet* GeneralDefinitionParser::Parse(const DefinitionSetDTO& dto) const
{
    auto* set = _parser.GetOrCreate<DefinitionSet>(dto.definition_id());
    if (!set)
        return nullptr;

    set->Definitions.clear();
    // The key comes from the member itself, so two references to one definition leave a single
    // entry. Clearing first drops members from an earlier parse of the same set.
    for (const DefinitionReferenceDTO& reference : dto.references()) {
        if (const GameDefinition* member = Resolve(reference))
            set->Definitions.insert_or_assign(DefinitionSet::Key(*member), member);
    }
    return set;
}

const IGameDefinition* AnyParser::Parse(const google::protobuf::Any& any) const
{
    const auto message = ProtobufAnyMapping::Unpack(any);
    return message ? _parser.Parse(*message) : nullptr;
}

} // namespace Zavrinto::Game
