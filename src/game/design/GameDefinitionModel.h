#pragma once

#include "game/design/DesignLog.h"
#include "game/design/IGameDefinitionDataProvider.h"

#include <concepts>
#include <memory>
#include <unordered_map>

namespace Zavrinto::Game {

/// Owns every definition. It only grows, so no pointer into it dangles, even after the data was parsed again.
///
/// Asking for an id before its message is parsed makes the object that the message later fills, which is why the order
/// of the data does not matter. It has no locks: once filled, any thread may read it.
class GameDefinitionModel final : public IGameDefinitionDataProvider {
public:
    GameDefinitionModel() = default;
    explicit GameDefinitionModel(DesignLog log) : _log(std::move(log)) {}

    /// An empty id is reported and gives null.
    template <std::derived_from<GameDefinition> T>
    T* GetOrCreate(std::string_view definitionId)
    {
        if (definitionId.empty())
            _log.DefinitionError("Empty definition id encountered! Use GetOrCreateNullable instead.");
        return GetOrCreateNullable<T>(definitionId);
    }

    /// An empty id gives null.
    template <std::derived_from<GameDefinition> T>
    T* GetOrCreateNullable(std::string_view definitionId)
    {
        if (definitionId.empty())
            return nullptr;
        if (GameDefinition* existing = FindMutable(typeid(T), definitionId))
            return static_cast<T*>(existing);
        T& created = CreateUnkeyed<T>();
        Register(created, definitionId);
        return &created;
    }

    /// A new object that cannot be looked up, such as a trait or a building slot.
    template <std::derived_from<IGameDefinition> T>
    T& CreateUnkeyed()
    {
        auto owned = std::make_unique<T>();
        T& created = *owned;
        _owned.push_back(std::move(owned));
        return created;
    }

    const DesignLog& Log() const { return _log; }

private:
    struct DefinitionsOfClass {
        /// The keys view the definitions' own ids.
        std::unordered_map<std::string_view, GameDefinition*> ById;
        std::vector<const GameDefinition*> InOrder;
    };

    const GameDefinition* Find(std::type_index type, std::string_view definitionId) const override;
    std::span<const GameDefinition* const> FindAll(std::type_index type) const override;
    GameDefinition* FindMutable(std::type_index type, std::string_view definitionId) const;
    void Register(GameDefinition& definition, std::string_view definitionId);

    DesignLog _log;
    std::vector<std::unique_ptr<IGameDefinition>> _owned;
    std::unordered_map<std::type_index, DefinitionsOfClass> _definitions;
};

} // namespace Zavrinto::Game
