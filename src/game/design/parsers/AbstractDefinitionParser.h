#pragma once

#include "game/design/DesignDataError.h"
#include "game/design/GameDefinitionParserService.h"
#include "game/features/resources/ResourceChangesVO.h"

class DefinitionReferenceDTO;
class ResourceChangesDTO;

namespace Zavrinto::Game {

/// The base of the parsers, of which each area of the design data has one. A parser holds nothing but the service, so
/// one that needs another makes it on the spot.
///
/// Parsing a message with an id fills the model's one object of that class and id, and gives null for an empty id.
/// Any other message makes a new object. Data that cannot be used throws DesignDataError.
class AbstractDefinitionParser {
public:
    explicit AbstractDefinitionParser(GameDefinitionParserService& parser) : _parser(parser) {}

protected:
    /// Throws unless the nested message called `field` is present.
    static void RequireField(bool present, const Wire::Message& dto, std::string_view field);

    /// The referenced definition, perhaps still a placeholder; null for a type that is unknown or has no parser.
    const GameDefinition* Resolve(const DefinitionReferenceDTO& reference) const;

    /// Null also for a definition of another class.
    template <class T>
    const T* ResolveIf(const DefinitionReferenceDTO& reference) const
    {
        return dynamic_cast<const T*>(Resolve(reference));
    }

    /// Throws for a definition of another class.
    template <class T>
    const T* ResolveAs(const DefinitionReferenceDTO& reference) const
    {
        const GameDefinition* definition = Resolve(reference);
        const T* typed = dynamic_cast<const T*>(definition);
        if (definition && !typed)
            ThrowBadReference(reference, typeid(T));
        return typed;
    }

    /// Throws unless the reference leads to a T.
    template <class T>
    const T* ResolveRequired(const DefinitionReferenceDTO& reference) const
    {
        const T* definition = ResolveIf<T>(reference);
        if (!definition)
            ThrowBadReference(reference, typeid(T));
        return definition;
    }

    /// See ResourceDefinitionParser::Convert.
    ResourceChangesVO ConvertChanges(const ResourceChangesDTO& dto) const;

    GameDefinitionParserService& _parser;

private:
    [[noreturn]] static void ThrowBadReference(const DefinitionReferenceDTO& reference, const std::type_info& expected);
};

} // namespace Zavrinto::Game
