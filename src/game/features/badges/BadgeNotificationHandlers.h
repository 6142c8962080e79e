#pragma once

#include "engine/container/Inject.h"
#include "engine/core/Owner.h"
#include "game/features/badges/BadgeNotificationData.h"
#include "game/features/resources/ResourceMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

/// Keeps the number of one kind of badge up to date. The BadgeNotificationService owns them.
class BadgeNotificationBaseHandler : public Engine::Owner {
public:
    virtual BadgeNotificationDataType Type() const = 0;

    /// May be called again, and then works the number out afresh.
    void StartHandler() { Init(); }
    void StopHandler() { messageHubService->UnsubscribeAll(this); }

protected:
    /// Subscribes, and works the number out.
    virtual void Init() = 0;
    void UpdateBadgeAmount(int amount);

    Engine::Inject<Core::IMessageHubService> messageHubService;
};

/// Counts the managers that can be upgraded.
class BadgeNotificationManagerUpgradeHandler final : public BadgeNotificationBaseHandler {
public:
    BadgeNotificationDataType Type() const override { return BadgeNotificationDataType::ManagerToUpgrade; }

private:
    void Init() override;
    void OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message);
    void UpdateManagerBadge();
};

/// Counts the chests that can be opened, and waits for the next one.
class BadgeNotificationChestCollectHandler final : public BadgeNotificationBaseHandler {
public:
    BadgeNotificationDataType Type() const override { return BadgeNotificationDataType::ChestToCollect; }

private:
    void Init() override;
    void UpdateChestBadge();
    Engine::Routine UpdateAfter(float seconds);

    Engine::Inject<Core::ICoroutineService> _coroutineService;
    Engine::RoutineHandle _timer;
};

/// Shows 1 while another video would still extend the boost in full.
class BadgeNotificationAdCampaignHandler final : public BadgeNotificationBaseHandler {
public:
    BadgeNotificationDataType Type() const override { return BadgeNotificationDataType::AdCampaign; }

private:
    void Init() override;
    void UpdateAdCampaignBadge();
};

} // namespace Zavrinto::Game
