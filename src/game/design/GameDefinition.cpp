/*
 * Compares definitions by their dynamic class and id, without looking at their content.
 */
#include "game/design/GameDefinition.h"

#include <functional>
#include <typeinfo>

namespace Zavrinto::Game {

bool GameDefinition::Equals(const GameDefinition& other) const
{
    return this == &other || (typeid(*this) == typeid(other) && DefinitionId == other.DefinitionId);
}

// Hashes the id alone: equal definitions hash alike, and two classes that share an id merely
// collide.
std::size_t GameDefinition::GetHashCode() const
{
    return std::hash<std::string>()(DefinitionId);
}

std::string GameDefinition::ToString() const
{
    return "DefinitionId: " + DefinitionId;
}

bool SameDefinition(const GameDefinition* left, const GameDefinition* right)
{
    return left == right || (left && right && left->Equals(*right));
}

} // namespace Zavrinto::Game
