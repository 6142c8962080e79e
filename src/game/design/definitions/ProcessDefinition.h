#pragma once

#include "engine/time/DateTime.h"
#include "game/design/GameDefinition.h"
#include "game/features/resources/ResourceChangesVO.h"

namespace Zavrinto::Game {

/// The start or the finish of a process: what it demands, costs and gives.
struct ProcessComponentDefinition {
    std::vector<const IRequirement*> Requirements;
    ResourceChangesVO ResourceChanges;

    template <class T>
    const T* GetRequirement() const
    {
        return FirstOfType<T>(Requirements);
    }

    template <class T>
    bool HasRequirement() const
    {
        return GetRequirement<T>() != nullptr;
    }

    template <class T>
    bool TryGetRequirement(const T*& requirement) const
    {
        requirement = GetRequirement<T>();
        return requirement != nullptr;
    }

    std::vector<ResourceVO> GetAllPositiveResourceChanges() const;
    /// The amounts stay negative.
    std::vector<ResourceVO> GetAllNegativeResourceChanges() const;
};

/// Something that takes time: a quest line, a recipe or the level of an upgrade.
struct ProcessDefinition : virtual IGameDefinition {
    Engine::TimeSpan Duration;
    ProcessComponentDefinition Start;
    ProcessComponentDefinition Finish;
    /// Prices skipping the remaining time. May be null.
    const TimeskipConstantsDefinition* Timeskip = nullptr;

    bool HasChestAsReward() const;
};

} // namespace Zavrinto::Game
