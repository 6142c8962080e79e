#pragma once

#include "game/design/definitions/DefinitionSet.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/gamedesign.pb.h"

namespace Zavrinto::Game {

/// Parses references and sets. The converters of the player's state resolve their references with it too.
class GeneralDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    /// The referenced definition, perhaps a new placeholder. Null unless it is a T.
    template <class T = GameDefinition>
    const T* ConvertDefinitionReference(const DefinitionReferenceDTO& reference) const
    {
        return ResolveIf<T>(reference);
    }

    const GameDefinition* Parse(const DefinitionReferenceDTO& dto) const;
    /// References that lead nowhere are skipped.
    const DefinitionSet* Parse(const DefinitionSetDTO& dto) const;
};

/// Opens the envelope around a design message.
class AnyParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    /// Null for a type that the schema does not know.
    const IGameDefinition* Parse(const google::protobuf::Any& any) const;
};

} // namespace Zavrinto::Game
