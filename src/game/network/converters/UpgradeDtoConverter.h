#pragma once

#include "game/features/FeaturesFwd.h"

class UpgradeDTO;

namespace Zavrinto::Game {

class IGameDefinitionDataProvider;

/// Reads the server's state of a timed upgrade.
class UpgradeDtoConverter {
public:
    explicit UpgradeDtoConverter(const IGameDefinitionDataProvider& definitions) : _definitions(definitions) {}

    /// Null, and logged, for an unknown definition. Throws WireFormatError for the level of an unknown stat.
    UpgradePtr Convert(const UpgradeDTO& dto) const;

private:
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
