#pragma once

#include "game/features/resources/IdleResourceVO.h"

class IdleResourceDTO;

namespace Zavrinto::Game {

/// Turns a quarter's idle currency into its wire form and back. The main context owns it.
class IdleResourceDtoConverter {
public:
    explicit IdleResourceDtoConverter(const IGameDefinitionDataProvider& definitions) : _definitions(definitions) {}

    /// Throws when the resource has no definition.
    static IdleResourceDTO Convert(const IdleResourceVO& resource);
    /// An unknown id leaves the definition null.
    IdleResourceVO Convert(const IdleResourceDTO& dto) const;

private:
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
