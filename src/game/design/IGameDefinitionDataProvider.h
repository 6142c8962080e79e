#pragma once

#include "game/design/GameDefinition.h"

#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Zavrinto::Game {

/// Hands out definitions by their exact class and their id. An id that the data refers to but never defines is an empty
/// placeholder.
class IGameDefinitionDataProvider {
public:
    virtual ~IGameDefinitionDataProvider() = default;

    /// Null for an unknown id.
    template <class T>
    const T* Get(std::string_view definitionId) const
    {
        return static_cast<const T*>(Find(typeid(T), definitionId));
    }

    template <class T>
    bool TryGet(std::string_view definitionId, const T*& definition) const
    {
        definition = Get<T>(definitionId);
        return definition != nullptr;
    }

    /// In the order in which they were first defined or referred to.
    template <class T>
    std::vector<const T*> GetAll() const
    {
        std::vector<const T*> all;
        for (const GameDefinition* definition : FindAll(typeid(T)))
            all.push_back(static_cast<const T*>(definition));
        return all;
    }

    /// One entry for each id; null for an unknown one.
    template <class T, class Ids>
    std::vector<const T*> GetAll(const Ids& definitionIds) const
    {
        std::vector<const T*> all;
        for (const auto& definitionId : definitionIds)
            all.push_back(Get<T>(definitionId));
        return all;
    }

protected:
    virtual const GameDefinition* Find(std::type_index type, std::string_view definitionId) const = 0;
    virtual std::span<const GameDefinition* const> FindAll(std::type_index type) const = 0;
};

} // namespace Zavrinto::Game
