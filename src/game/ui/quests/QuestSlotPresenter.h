#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/QuestlineVO.h"
#include "game/integration/localization/ILocalizedElement.h"
#include "game/ui/quests/QuestTaskDisplay.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;

/// A row of the quest panel. It opens the task's details, and completes the task as its reward is paid.
class QuestSlotPresenter final : public Engine::Component, public ILocalizedElement {
public:
    QuestTaskDisplay task;
    Engine::Handle<Engine::SceneObject> questInProgress;
    Engine::Handle<Engine::SceneObject> questCollectable;
    Engine::Handle<DefaultButton> openDetailsButton;

    void SetData(const QuestlineDefinition& questline, TaskProgressionPtr progression, QuarterPtr quarter);
    void UpdateLocalization() override;
    /// As a tap on the row does.
    void ShowDetails() { OnCollectButtonClicked(); }

private:
    void Start() override;
    void OnCollectButtonClicked();
    /// The details have paid the reward, or opened the unboxing that pays it.
    void CollectQuestAction();
    void CompleteQuestAfterRewardFlow(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);
    void CompleteQuest();

    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<ActionLocator> _actionLocator;
    const QuestlineDefinition* _questlineDefinition = nullptr;
    TaskProgressionPtr _progression;
    QuarterPtr _currentQuarter;
    bool _shouldCollectQuest = false;
};

} // namespace Zavrinto::Game
