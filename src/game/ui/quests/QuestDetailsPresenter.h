#pragma once

#include "game/features/quests/QuestDetailsPopupUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"
#include "game/ui/quests/QuestTaskDisplay.h"

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class DefaultButton;
class IResourceChangesService;

/// One quest task: the way to its goal, or once that is reached, its reward. Its row completes the task.
class QuestDetailsPresenter final : public UiPresenterKestro<QuestDetailsPopupUiData> {
public:
    QuestTaskDisplay task;
    Engine::Handle<DefaultButton> showInfoButton;
    Engine::Handle<DefaultButton> goToObjectiveButton;
    Engine::Handle<DefaultButton> collectButton;

private:
    void OnLoaded() override;
    void OnSetInitialData() override;

    const QuestTaskDefinition& TaskDefinition() const;
    /// Whether there is a place that an arrow could point at.
    bool HasQuestObjective() const;
    void OnCollectButtonClicked();
    void OnGoToObjectiveButtonClicked();
    void OnShowInfoButtonClicked();

    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<IResourceChangesService> _resourceChangesService;
};

} // namespace Zavrinto::Game
