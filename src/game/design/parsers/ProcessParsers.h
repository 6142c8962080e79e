#pragma once

#include "game/design/definitions/ProcessDefinition.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/TimeskipConstantsDefinition.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/construction.pb.h"
#include "schema/formulas.pb.h"
#include "schema/process.pb.h"

namespace Zavrinto::Game {

/// Parses the processes of quest lines, recipes and upgrades.
class ProcessDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    /// An absent step is an empty one.
    const ProcessDefinition* Parse(const ProcessDefinitionDTO& dto) const;

private:
    ProcessComponentDefinition ParseStep(const ProcessComponentDefinitionDTO& dto) const;
};

/// Parses the construction of a quarter.
class ConstructionDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const ConstructionDefinition* Parse(const ConstructionDefinitionDTO& dto) const;

private:
    ConstructionComponentDefinition ParseStep(const ConstructionComponentDefinitionDTO& dto) const;
};

/// Parses the constants that price skipping a process.
class FormulasDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const TimeskipConstantsDefinition* Parse(const TimeskipConstantsDefinitionDTO& dto) const;
};

} // namespace Zavrinto::Game
