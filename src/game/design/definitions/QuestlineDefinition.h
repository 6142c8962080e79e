#pragma once

#include "game/design/GameDefinition.h"

namespace Zavrinto::Game {

/// One quest: a chain of tasks that are played in order in one slot of the quest panel.
struct QuestComponentDefinition : GameDefinition, IDefinitionComponent {
    /// Not carried by the data.
    QuestCategoryEnumDTO Category{};
    QuestSlotEnum Slot{};
    std::vector<const QuestTaskDefinition*> QuestTaskDefinitions;
};

/// The quests of one prestige level. Every quest-line push parses it anew, so do not walk its lists across one.
struct QuestlineDefinition : ComponentBasedDefinition<QuestComponentDefinition> {
    /// Neither is carried by the data.
    int Order = 0;
    bool IsHidden = false;
    /// Its finish holds the QuarterFinishRequirement.
    const Game::ProcessDefinition* ProcessDefinition = nullptr;

    /// By id alone, whatever the kind.
    bool ContainsQuestTask(const QuestTaskDefinition& task) const;
};

} // namespace Zavrinto::Game
