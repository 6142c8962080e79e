#pragma once

#include "engine/container/Lifecycle.h"
#include "game/features/quarter/QuarterMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class IQuestlineService;

/// Unlocks the quest line of each newly built quarter. The main context owns it.
class QuestlineListener final : public Engine::Owner, public Engine::IInitializable {
public:
    QuestlineListener(Core::IMessageHubService& messageHubService, IQuestlineService& questlineService)
        : _messageHubService(messageHubService), _questlineService(questlineService)
    {}

    void Initialize() override;

private:
    void OnQuarterBuilt(const QuarterMessages::QuarterBuildMessage& message);

    Core::IMessageHubService& _messageHubService;
    IQuestlineService& _questlineService;
};

} // namespace Zavrinto::Game
