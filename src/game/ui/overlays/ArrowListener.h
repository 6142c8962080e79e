#pragma once

#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "game/ui/overlays/ArrowMessages.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

/// Opens the guidance arrow when the player asks where a task is done. The main context owns it.
class ArrowListener final : public Engine::Owner, public Engine::IInitializable {
public:
    void Initialize() override;

private:
    void OnShowQuestTaskMessage(const ArrowMessages::ShowQuestTaskMessage& message);

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    Engine::Inject<Core::IUiService> _uiService;
};

} // namespace Zavrinto::Game
