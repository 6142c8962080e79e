/*
 * Supplies the steps that the area parsers share: checking that nested messages are present,
 * turning references into definitions and reporting those that lead to the wrong thing. A
 * reference's type name is first mapped to a message type, and the service then looks up the
 * definition by that type and the id.
 */
#include "game/design/parsers/AbstractDefinitionParser.h"

#include "engine/core/TypeName.h"
#include "game/design/parsers/ResourceDefinitionParser.h"
#include "game/network/wire/ProtobufAnyMapping.h"
#include "schema/gamedesign.pb.h"

#include <fmt/format.h>

namespace Zavrinto::Game {

void AbstractDefinitionParser::RequireField(bool present, const Wire::Message& dto, std::string_view field)
{
    if (!present)
        throw DesignDataError(fmt::format("A {} lacks its {}.", dto.GetTypeName(), field));
}

const GameDefinition* AbstractDefinitionParser::Resolve(const DefinitionReferenceDTO& reference) const
{
    const Wire::MessageType* type = ProtobufAnyMapping::Resolve(reference.type());
    // An unknown type name is no error here. ResolveIf and ResolveAs pass the null on to their
    // caller, and only ResolveRequired turns it into a DesignDataError.
    return type ? _parser.GetForDtoType(*type, reference.definition_id()) : nullptr;
}

ResourceChangesVO AbstractDefinitionParser::ConvertChanges(const ResourceChangesDTO& dto) const
{
    return ResourceDefinitionParser(_parser).Convert(dto);
}

void AbstractDefinitionParser::ThrowBadReference(const DefinitionReferenceDTO& reference,
                                                 const std::type_info& expected)
{
    throw DesignDataError(fmt::format("The reference to '{}' of type '{}' does not lead to a {}.",
                                      reference.definition_id(), reference.type(), Engine::ShortTypeName(expected)));
}

} // namespace Zavrinto::Game
