/*
 * Carries out changes to the player's managers, with the model as the single place where they are
 * kept. The service holds only references, which must outlive it.
 */
#pragma once

#include "game/features/managers/IManagerService.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class IManagerModel;

class ManagerService final : public IManagerService {
public:
    // Levels count from 1, and 0 stands for not yet unlocked in the upgrade message.
    static constexpr int MANAGER_START_LEVEL = 1;

    ManagerService(IManagerModel& model, Core::IMessageHubService& messageHubService,
                   Modules::IDateTimeProvider& dateTimeProvider)
        : _model(model), _messageHubService(messageHubService), _dateTimeProvider(dateTimeProvider)
    {}

    void UpdateManagers(const std::vector<ManagerPtr>& managers) override;
    void UnlockManager(const ManagerDefinition* definition) override;
    void UpdateManager(ManagerPtr manager) override;

private:
    IManagerModel& _model;
    Core::IMessageHubService& _messageHubService;
    Modules::IDateTimeProvider& _dateTimeProvider;
};

} // namespace Zavrinto::Game
