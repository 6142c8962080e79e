/*
 * Wires the quest-line feature into the container: the service that writes, the data provider that
 * reads, the model between them, and the parts that react to messages. The task handlers share a
 * single interface, and QuestlineDataProvider reaches them through the resolver, never by their
 * own class.
 */
#include "game/features/quests/QuestlineInstaller.h"

#include "engine/container/Container.h"
#include "game/features/quests/QuestlineDataProvider.h"
#include "game/features/quests/QuestlineListener.h"
#include "game/features/quests/QuestlineModel.h"
#include "game/features/quests/QuestlineService.h"
#include "game/features/quests/tasks/BuildingTaskHandlers.h"
#include "game/features/quests/tasks/ManagerTaskHandlers.h"
#include "game/features/quests/tasks/QuestTaskHandlerResolver.h"
#include "game/features/quests/tasks/QuestTasksMessageMapper.h"
#include "game/features/quests/tasks/ResourceTaskHandlers.h"

namespace Zavrinto::Game {

void QuestlineInstaller::InstallBindings(Engine::Container& container)
{
    container.Bind<QuestlineService>().As<IQuestlineService>();
    container.Bind<QuestlineDataProvider>().As<IQuestlineDataProvider>();
    container.Bind<QuestlineModel>().As<IQuestlineModel>();
    // Bound as itself, since it offers no interface for others to call. It does its work through
    // the subscription made in Initialize.
    container.Bind<QuestlineListener>();
    container.Bind<QuestTaskHandlerResolver>().As<IQuestTaskHandlerResolver>();
    container.Bind<QuestTasksMessageMapper>();

    // A new kind of task needs its handler bound here as well. Where the resolver returns none,
    // QuestlineDataProvider reports no error, but falls back to zero progress and no calculated
    // target.
    container.Bind<AchieveBuildingMilestoneTaskAbsoluteHandler>().As<IQuestTaskHandler>();
    container.Bind<AchieveBuildingsMilestoneTaskAbsoluteHandler>().As<IQuestTaskHandler>();
    container.Bind<AutomateBuildingTaskAbsoluteHandler>().As<IQuestTaskHandler>();
    container.Bind<GetDynamicResourceTaskRelativeHandler>().As<IQuestTaskHandler>();
    container.Bind<GetManagerCardsTaskRelativeHandler>().As<IQuestTaskHandler>();
    container.Bind<GetResourceTaskRelativeHandler>().As<IQuestTaskHandler>();
    container.Bind<HaveBuildingTaskAbsoluteHandler>().As<IQuestTaskHandler>();
    container.Bind<SpendResourceTaskRelativeHandler>().As<IQuestTaskHandler>();
    container.Bind<UpgradeBuildingTaskAbsoluteHandler>().As<IQuestTaskHandler>();
    container.Bind<UpgradeBuildingsTaskAbsoluteHandler>().As<IQuestTaskHandler>();
    container.Bind<UpgradeManagerTaskAbsoluteHandler>().As<IQuestTaskHandler>();
    container.Bind<UpgradeManagerTaskRelativeHandler>().As<IQuestTaskHandler>();
    container.Bind<UpgradeManagersTaskRelativeHandler>().As<IQuestTaskHandler>();
}

} // namespace Zavrinto::Game
