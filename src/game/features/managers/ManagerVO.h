#pragma once

#include "engine/time/DateTime.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/features/FeaturesFwd.h"
#include "zavcore/ui/IUiData.h"

namespace Zavrinto::Game {

/// A manager that the player owns. It is also the data of the upgrade popup.
struct ManagerVO final : Core::IUiData {
    explicit ManagerVO(const Game::ManagerDefinition& definition) : ManagerDefinition(&definition) {}

    const Game::ManagerDefinition* ManagerDefinition;
    int Level = 0;
    /// Until the player has viewed the manager.
    bool IsNew = false;
    Engine::DateTime LastUpdate;

    const std::string& DefinitionId() const { return ManagerDefinition->DefinitionId; }
    const ManagerLevelDefinition& CurrentLevelDefinition() const { return *ManagerDefinition->ManagerLevels.at(Level); }
    /// Null at the top level.
    const ManagerLevelDefinition* NextLevelDefinition() const
    {
        const auto* next = ManagerDefinition->ManagerLevels.TryGet(std::int64_t(Level) + 1);
        return next ? *next : nullptr;
    }
};

} // namespace Zavrinto::Game
