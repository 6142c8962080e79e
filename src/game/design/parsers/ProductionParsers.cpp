/*
 * Parses production slots, the components that hold them, and recipes. These messages name one
 * another by id, so GetOrCreate links the objects in whatever order they arrive, and each is
 * filled when its own message is parsed. A recipe is different in that its processes are nested in
 * the message and are parsed on the spot.
 */
#include "game/design/parsers/ProductionParsers.h"

#include "game/design/definitions/DefinitionSet.h"
#include "game/design/parsers/ProcessParsers.h"

namespace Zavrinto::Game {

const ProductionSpotRequirement* ProductionDefinitionParser::Parse(const ProductionSpotRequirementDTO& dto) const
{
    auto& requirement = _parser.CreateUnkeyed<ProductionSpotRequirement>();
    // Keeps the id itself rather than a pointer, so readers have to look up the quarter on their
    // own.
    requirement.QuarterDefinitionId = dto.quarter_definition_id();
    return &requirement;
}

const ProductionSlotDefinition* ProductionDefinitionParser::Parse(const ProductionSlotDefinitionDTO& dto) const
{
    auto* slot = _parser.GetOrCreate<ProductionSlotDefinition>(dto.definition_id());
    if (!slot)
        return nullptr;

    // The set of recipes may still be empty at this point if its own message has not been parsed
    // yet.
    slot->Productions = _parser.GetOrCreate<DefinitionSet>(dto.recipes_definition_id());
    slot->Shelves = dto.shelves();
    slot->QueueSize = dto.queue();
    slot->StateType = dto.state_type();
    slot->AutoUnlocked = dto.auto_unlocked();
    slot->CollectAllAtOnce = dto.collect_all_at_once();
    return slot;
}

const ProductiveComponentDefinition*
ProductionDefinitionParser::Parse(const ProductiveComponentDefinitionDTO& dto) const
{
    auto* component = _parser.GetOrCreate<ProductiveComponentDefinition>(dto.definition_id());
    if (!component)
        return nullptr;

    component->UnlockedSlotsNumber = dto.unlocked_slots_number();
    component->SlotsNumber = dto.slots_number();
    component->AutoConstruct = dto.auto_construct();
    component->Slot = _parser.GetOrCreate<ProductionSlotDefinition>(dto.slot_definition_id());
    return component;
}

const RecipeDefinition* RecipeDefinitionParser::Parse(const RecipeDefinitionDTO& dto) const
{
    RequireField(dto.has_process(), dto, "process");
    auto* recipe = _parser.GetOrCreate<RecipeDefinition>(dto.definition_id());
    if (!recipe)
        return nullptr;

    // One process parser serves both calls, as it takes everything it needs from the service and
    // the message.
    const ProcessDefinitionParser processes(_parser);
    recipe->ProcessDefinition = processes.Parse(dto.process());
    // An absent unlock process reads as an empty message, whose has_start() is false, so one test
    // covers both cases. A process with only a finish is not parsed either.
    if (dto.unlock_process().has_start())
        recipe->UnlockProcessDefinition = processes.Parse(dto.unlock_process());
    recipe->SetAssetId(dto.asset_id());
    return recipe;
}

const RecipeUnlockedRequirement* RecipeDefinitionParser::Parse(const RecipeUnlockedRequirementDTO& dto) const
{
    auto& requirement = _parser.CreateUnkeyed<RecipeUnlockedRequirement>();
    // Makes the recipe if it is not registered yet, so the requirement may come before the recipe
    // it names.
    requirement.RecipeDefinition = _parser.GetOrCreate<RecipeDefinition>(dto.recipe_definition_id());
    return &requirement;
}

} // namespace Zavrinto::Game
