#pragma once

#include "game/features/quests/QuestDetailsInfoUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Game {

/// Explains how a quest task is done.
class QuestDetailsInfoPresenter final : public UiPresenterKestro<QuestDetailsInfoUiData> {
public:
    Engine::Handle<Engine::Text> infoText;

private:
    void OnSetInitialData() override;
};

} // namespace Zavrinto::Game
