/*
 * Declares the parsers that turn messages about cities, quarters, categories and the main quarter
 * into definitions. The parser table builds one of them around the parsing service for a single
 * call, and the type of the message selects the overload of Parse. The classes add no fields, so
 * nothing is carried here from one message to the next.
 */
#pragma once

#include "game/design/definitions/CityDefinition.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/Requirements.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/category.pb.h"
#include "schema/city.pb.h"
#include "schema/mainquarter.pb.h"
#include "schema/production.pb.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {

/// Parses cities.
class CityDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const CityDefinition* Parse(const CityDefinitionDTO& dto) const;
};

/// Parses quarters, their prestige levels and what they produce.
class QuarterDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    // The overloads differ only in their message type, so a new one needs a DTO of its own and an
    // entry in the parser table, which takes the definition type from the pointer that is
    // returned.
    const QuarterDefinition* Parse(const QuarterDefinitionDTO& dto) const;
    const QuarterPrestigeDefinition* Parse(const QuarterPrestigeDefinitionDTO& dto) const;
    const QuarterProductionDefinition* Parse(const QuarterProductionDefinitionDTO& dto) const;
    const ProductionDefinition* Parse(const ProductionDefinitionDTO& dto) const;
    const AddQuarterAction* Parse(const AddQuarterActionDTO& dto) const;
};

/// Parses the category of a quarter.
class CategoryDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    const CategoryDefinition* Parse(const CategoryDefinitionDTO& dto) const;
};

/// Parses the level of the main quarter, and the requirement on it.
class MainQuarterDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    // Returns a level, whereas the overload below returns the requirement on it; the table enters
    // both under this one parser.
    const MainQuarterLevelDefinition* Parse(const MainQuarterLevelDefinitionDTO& dto) const;
    const MainQuarterLevelRequirement* Parse(const MainQuarterLevelRequirementDTO& dto) const;
};

} // namespace Zavrinto::Game
