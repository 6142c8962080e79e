#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/features/tutorial/TutorialMessages.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class ITutorialDataProvider;

/// Hides and shows UI elements as a tutorial asks. They stay active, so that they can still be found by path, and
/// must carry a CanvasGroup. It sits in the main scene.
class TutorialPresenter final : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSetUiElementVisibility(const TutorialMessages::SetUiElementVisibility& message);

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<ITutorialDataProvider> _tutorialDataProvider;
};

} // namespace Zavrinto::Game
