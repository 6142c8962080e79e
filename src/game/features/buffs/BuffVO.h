#pragma once

#include "engine/time/DateTime.h"
#include "game/design/DesignFwd.h"
#include "game/design/definitions/BuffDefinition.h"

#include <optional>

namespace Zavrinto::Game {

enum class BuffSourceType { UNKNOWN, UPGRADE, DEFINITION, CHEAT };

/// What a buff does. Two impacts are equal when they change the same kind of value in the same way.
struct BuffImpactVO {
    BuffTypesEnum Type{};
    BuffCalculationEnum Calculation = BuffCalculationEnum::ADD;
    double Value = 0;
    /// Lower orders are applied first.
    int Order = 0;

    bool operator==(const BuffImpactVO& other) const { return Type == other.Type && Calculation == other.Calculation; }
};

/// Where a buff comes from. `Type` says which fields matter, and takes no part in equality.
struct BuffSourceVO {
    BuffSourceType Type = BuffSourceType::UNKNOWN;
    std::int64_t UpgradeEntityId = 0;
    const UpgradeStatsDefinition* UpgradeStat = nullptr;
    std::optional<std::string> CheatId;
    std::optional<std::string> SourceDefinitionId;

    bool operator==(const BuffSourceVO& other) const;
};

/// Whose values a buff changes.
struct BuffTargetVO {
    int PlayerId = 0;
    /// Absent or empty means everything. A set that the design data lacks is null, and holds nothing.
    std::optional<std::vector<const DefinitionSet*>> DefinitionSets;

    bool AppliesToEverything() const { return !DefinitionSets || DefinitionSets->empty(); }
    /// Whether any of the sets holds the definition.
    bool Contains(const GameDefinition& definition) const;

    bool operator==(const BuffTargetVO&) const = default;
};

/// When a buff applies, both ends included. An unset end is open.
struct BuffDurationVO {
    Engine::DateTime Start;
    Engine::DateTime End;

    bool Contains(Engine::DateTime time) const { return Start <= time && (End == Engine::DateTime() || time <= End); }
    /// The most negative span when there is no end.
    Engine::TimeSpan GetRemainingDuration(Engine::DateTime now) const
    {
        return End == Engine::DateTime() ? Engine::TimeSpan::MinValue() : End - now;
    }
};

struct BuffVO {
    BuffImpactVO Impact;
    BuffSourceVO Source;
    BuffTargetVO Target;
    std::optional<BuffDurationVO> Duration;

    bool IsActiveAt(Engine::DateTime time) const { return !Duration || Duration->Contains(time); }
    /// Whether `other` is a version of this buff, perhaps with another value or duration.
    bool Matches(const BuffVO& other) const
    {
        return Source == other.Source && Target == other.Target && Impact == other.Impact;
    }
};

} // namespace Zavrinto::Game
