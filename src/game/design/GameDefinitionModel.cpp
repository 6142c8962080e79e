/*
 * Finds definitions in two steps, first by exact class and then by id. Each class has a map for
 * single lookups and a list that keeps the order of registration, and Register fills both.
 */
#include "game/design/GameDefinitionModel.h"

namespace Zavrinto::Game {

const GameDefinition* GameDefinitionModel::Find(std::type_index type, std::string_view definitionId) const
{
    return FindMutable(type, definitionId);
}

// The span views the live list, so registering another definition of the class may invalidate it.
std::span<const GameDefinition* const> GameDefinitionModel::FindAll(std::type_index type) const
{
    const auto ofClass = _definitions.find(type);
    if (ofClass == _definitions.end())
        return {};
    return ofClass->second.InOrder;
}

GameDefinition* GameDefinitionModel::FindMutable(std::type_index type, std::string_view definitionId) const
{
    const auto ofClass = _definitions.find(type);
    if (ofClass == _definitions.end())
        return nullptr;
    const auto found = ofClass->second.ById.find(definitionId);
    return found == ofClass->second.ById.end() ? nullptr : found->second;
}

void GameDefinitionModel::Register(GameDefinition& definition, std::string_view definitionId)
{
    // The id is set first and must not change afterwards, because the map's key is a view of this
    // string.
    definition.DefinitionId = definitionId;
    DefinitionsOfClass& ofClass = _definitions[typeid(definition)];
    ofClass.ById.emplace(definition.DefinitionId, &definition);
    ofClass.InOrder.push_back(&definition);
}

} // namespace Zavrinto::Game
