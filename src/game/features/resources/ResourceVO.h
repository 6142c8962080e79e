#pragma once

#include "game/design/DesignFwd.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Zavrinto::Game {

enum class ResourceVOFormat { Unchanged, Absolute };

/// An amount of one integer resource: what the player holds, or a change, in which a cost is negative.
struct ResourceVO {
    std::string DefinitionId;
    /// Null for an id that the design data does not know.
    const Game::ResourceDefinition* ResourceDefinition = nullptr;
    std::int64_t Amount = 0;

    static ResourceVO Of(const Game::ResourceDefinition& definition, std::int64_t amount);

    [[nodiscard]] ResourceVO Abs() const;
    /// The amount in short form, such as "1.5K".
    std::string ToString(ResourceVOFormat format = ResourceVOFormat::Unchanged) const;
    /// The same id and amount.
    bool Equals(const ResourceVO& other) const { return DefinitionId == other.DefinitionId && Amount == other.Amount; }
    std::size_t GetHashCode() const;

    friend bool operator==(const ResourceVO& left, const ResourceVO& right) { return left.Equals(right); }
};

} // namespace Zavrinto::Game
