#pragma once

#include "game/design/DesignFwd.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Zavrinto::Game {

/// Any object of the design data. GameDefinitionModel owns them all, at stable addresses, for as long as the main
/// context lives. Everyone else holds `const T*`; only the parsers write.
struct IGameDefinition {
    virtual ~IGameDefinition() = default;
};

/// A part of a ComponentBasedDefinition.
struct IDefinitionComponent : virtual IGameDefinition {};
/// A part of a quarter or of one of its prestige levels.
struct IQuarterDefinitionComponent : IDefinitionComponent {};
/// A condition of a construction, process or upgrade step.
struct IRequirement : virtual IGameDefinition {};
/// A property of a resource.
struct ITrait : virtual IGameDefinition {};
/// Something that the design data does to a player.
struct IAction : virtual IGameDefinition {};

/// A definition that is found by its class and id.
struct GameDefinition : virtual IGameDefinition {
    /// A dotted name such as "resource.Premium".
    std::string DefinitionId;

    /// The id of its art; the definition's own id unless the data names another.
    const std::string& AssetId() const { return _assetId.empty() ? DefinitionId : _assetId; }
    void SetAssetId(std::string assetId) { _assetId = std::move(assetId); }

    /// Of the same class, with the same id. Within one model that means the same object.
    bool Equals(const GameDefinition& other) const;
    std::size_t GetHashCode() const;
    virtual std::string ToString() const;

    friend bool operator==(const GameDefinition& left, const GameDefinition& right) { return left.Equals(right); }

private:
    std::string _assetId;
};

/// GameDefinition::Equals for definitions that may be absent. Two absent ones are the same.
bool SameDefinition(const GameDefinition* left, const GameDefinition* right);

/// The first entry that is a T, or null.
template <class T, class Entry>
const T* FirstOfType(const std::vector<const Entry*>& entries)
{
    for (const Entry* entry : entries) {
        if (const T* found = dynamic_cast<const T*>(entry))
            return found;
    }
    return nullptr;
}

/// A definition made of typed parts.
template <class Component>
struct ComponentBasedDefinition : GameDefinition {
    std::vector<const Component*> Components;

    template <class T>
    const T* GetComponent() const
    {
        return FirstOfType<T>(Components);
    }

    template <class T>
    bool HasComponent() const
    {
        return GetComponent<T>() != nullptr;
    }

    template <class T>
    bool TryGetComponent(const T*& component) const
    {
        component = GetComponent<T>();
        return component != nullptr;
    }
};

} // namespace Zavrinto::Game
