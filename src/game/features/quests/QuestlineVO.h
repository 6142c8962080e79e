#pragma once

#include "game/design/DesignFwd.h"
#include "modules/idle_number/IdleNumber.h"

#include <memory>
#include <optional>
#include <string>

// The values are in "schema/questline.pb.h".
enum QuestStateDTO : int;

namespace Zavrinto::Game {

/// How far the player is with one quest line. QuestlineModel shares it with whoever asks.
struct QuestlineVO {
    QuestStateDTO State{};
    const QuestlineDefinition* Definition = nullptr;
};
using QuestlinePtr = std::shared_ptr<QuestlineVO>;

/// How far the player is with one task. It is changed in place, and then stored again to announce the change.
struct TaskProgressionVO {
    const QuestTaskDefinition* TaskDefinition = nullptr;
    /// May exceed the target.
    Modules::IdleNumber Progress;
    /// Worked out when a dynamic task opens.
    std::optional<Modules::IdleNumber> CalculatedTargetValue;
    /// COMPLETED once the player has collected the task.
    QuestStateDTO State{};

    bool HasCalculatedTargetValue() const { return CalculatedTargetValue.has_value(); }
    Modules::IdleNumber GetTargetValue() const;
    /// The progress as it is shown: never above the target.
    Modules::IdleNumber GetCappedProgression() const;
    /// Whether the progress has reached the target, collected or not. A dynamic task may open with a target of 0,
    /// and still needs some progress then.
    bool IsGoalReached() const;
    std::string GetDescription() const;
    /// For a quarter above prestige level 0.
    std::string GetPrestigeDescription() const;
};
using TaskProgressionPtr = std::shared_ptr<TaskProgressionVO>;

} // namespace Zavrinto::Game
