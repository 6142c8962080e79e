/*
 * Declares the parsers for production slots and for recipes. Both link objects by id, so a pointer
 * they store may lead to a definition whose own message is still to come.
 */
#pragma once

#include "game/design/definitions/RecipeDefinition.h"
#include "game/design/definitions/Requirements.h"
#include "game/design/parsers/AbstractDefinitionParser.h"
#include "schema/production-slot.pb.h"
#include "schema/production.pb.h"
#include "schema/recipe-unlock.pb.h"

namespace Zavrinto::Game {

/// Parses production slots.
class ProductionDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    // The result has no id and is new on each call, while the two overloads below return the
    // object registered under the id of the message, or null if there is none.
    const ProductionSpotRequirement* Parse(const ProductionSpotRequirementDTO& dto) const;
    const ProductionSlotDefinition* Parse(const ProductionSlotDefinitionDTO& dto) const;
    const ProductiveComponentDefinition* Parse(const ProductiveComponentDefinitionDTO& dto) const;
};

/// Parses the recipes that production slots run.
class RecipeDefinitionParser : public AbstractDefinitionParser {
public:
    using AbstractDefinitionParser::AbstractDefinitionParser;

    // The main process is required; the unlock process is optional.
    const RecipeDefinition* Parse(const RecipeDefinitionDTO& dto) const;
    const RecipeUnlockedRequirement* Parse(const RecipeUnlockedRequirementDTO& dto) const;
};

} // namespace Zavrinto::Game
