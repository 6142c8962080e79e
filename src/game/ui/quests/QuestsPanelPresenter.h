#pragma once

#include "game/features/quarter/QuarterVO.h"
#include "game/features/quests/QuestlineMessages.h"
#include "game/integration/localization/ILocalizedElement.h"
#include "game/integration/ui/UiPresenterKestro.h"
#include "game/world/camera/CityQuickJumpMessages.h"

namespace Engine {
class AnimationPlayer;
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Core {
class DesaturateShaderGroup;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

class ActionLocator;
class DefaultButton;
class DefaultProgressBar;
class IconFactory;
class QuestSlotPresenter;

/// The selected quarter's name and quests, and the button that completes it once enough of them are done.
/// Asked to show one of its tasks, it opens that task's details as a tap on its row would.
class QuestsPanelPresenter final : public UiPresenterKestro<>, public ILocalizedElement {
public:
    struct QuestViewSlot {
        QuestSlotEnum Slot{};
        Engine::Handle<QuestSlotPresenter> Presenter;
    };

    Engine::Handle<Engine::SceneObject> content;
    Engine::Handle<Engine::Text> quarterNameText;
    Engine::Handle<Engine::Image> quarterImage;
    std::vector<Engine::Handle<Core::DesaturateShaderGroup>> prestigeStars;
    Engine::Handle<DefaultProgressBar> quarterProgressBar;
    /// The holders of the bar and of the button, of which one is shown.
    Engine::Handle<Engine::SceneObject> quarterProgressBarGO;
    Engine::Handle<Engine::SceneObject> quarterCompleteGO;
    Engine::Handle<DefaultButton> completeQuarterButton;
    std::vector<QuestViewSlot> questViews;
    /// Its default clip draws the eye to the bar.
    Engine::Handle<Engine::AnimationPlayer> progressBarAnimationComponent;

    void UpdateLocalization() override;

private:
    void OnLoaded() override;
    void OnOpening() override;

    void UpdateUi();
    void SetData(QuarterPtr quarter);
    void UpdateQuarterData();
    void SetQuestsData(const QuestlineDefinition& questline);
    void OnQuestTaskUpdated(const QuestlineMessages::QuestTaskUpdatedMessage& message);
    void OnShowQuestTaskInJournal(const CityQuickJumpMessages::ShowQuestTaskInJournal& message);
    void OnHighlightQuestlinePanel();
    void OnCompleteQuarterButtonClicked();

    Engine::Inject<Core::IUiService> _uiService;
    Engine::Inject<ActionLocator> _actionLocator;
    Engine::Inject<IconFactory> _iconFactory;
    QuarterPtr _selectedQuarter;
};

} // namespace Zavrinto::Game
