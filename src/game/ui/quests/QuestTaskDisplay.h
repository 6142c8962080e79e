#pragma once

#include "engine/core/Handle.h"

namespace Engine {
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class DefaultProgressBar;
class IconFactory;
struct QuarterVO;
struct QuestTaskDefinition;
struct TaskProgressionVO;

/// The parts that a quest's row and its details dialog both have.
struct QuestTaskDisplay {
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> questGoalText;
    Engine::Handle<DefaultProgressBar> progressBar;
    Engine::Handle<Engine::Image> questRewardIcon;
    Engine::Handle<Engine::SceneObject> renovateIcon;

    static bool IsFinished(const TaskProgressionVO& progression);

    void ShowIcons(const QuestTaskDefinition& task, const IconFactory& iconFactory) const;
    void ShowGoal(const TaskProgressionVO& progression, const QuarterVO& quarter) const;
    void ShowProgress(const TaskProgressionVO& progression) const;
    /// In a prestiged quarter, to build is to renovate.
    void MarkRenovation(const QuestTaskDefinition& task, const QuarterVO& quarter) const;
};

} // namespace Zavrinto::Game
