/*
 * Works out the number on each badge and announces it. Each handler subscribes in Init to the
 * messages that can change its number, and then counts at once. Each count ends in
 * UpdateBadgeAmount, which stores the number and publishes its type. The chest handler also sets a
 * timer, because a chest becomes openable by the passing of time.
 */
#include "game/features/badges/BadgeNotificationHandlers.h"

#include "engine/core/Exceptions.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/ads/AdsMessages.h"
#include "game/features/ads/IAdsDataProvider.h"
#include "game/features/badges/BadgeNotificationMessages.h"
#include "game/features/badges/IBadgeNotificationDataProvider.h"
#include "game/features/buffs/IBuffDataProvider.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/ChestVO.h"
#include "game/features/chest/IChestDataProvider.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerMessages.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/shell/DPL.h"
#include "modules/clock/IDateTimeProvider.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

bool IsAdWorthWatching(const AdDefinition& ad)
{
    if (!DPL::AdsDataProvider().IsAdReadyToPlay(ad))
        return false;
    const DateTime now = DPL::DateTimeProvider().UtcNow();
    const std::vector<BuffVO> boosts = DPL::BuffDataProvider().GetActiveBySource(ad, now);
    // Only the first active boost is weighed. Without one, or when it has no duration, there is no
    // remaining time to compare.
    if (boosts.empty() || !boosts.front().Duration)
        return true;
    const double remaining = boosts.front().Duration->GetRemainingDuration(now).TotalSeconds();
    // The room left under the maximum must hold a whole ad: with a maximum of 100 and a duration
    // of 30, 70 seconds remaining still pass, and 71 do not.
    return static_cast<double>(ad.MaxTotalDuration) - remaining >= static_cast<double>(ad.Duration);
}

} // namespace

void BadgeNotificationBaseHandler::UpdateBadgeAmount(int amount)
{
    // Stored before publishing, since the message carries only the type and listeners read the
    // number back from the provider.
    DPL::BadgeNotificationDataProvider().AddOrUpdateDataByType(Type(), amount);
    messageHubService->Publish(BadgeNotificationMessages::BadgeNotificationDataUpdatedMessage{.Type = Type()});
}

void BadgeNotificationManagerUpgradeHandler::Init()
{
    using Self = BadgeNotificationManagerUpgradeHandler;
    messageHubService->Subscribe<ManagerMessages::ManagerUpdatedMessage>(this, &Self::UpdateManagerBadge);
    messageHubService->Subscribe(this, &Self::OnResourceUpdated);
    UpdateManagerBadge();
}

void BadgeNotificationManagerUpgradeHandler::OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message)
{
    if (DPL::ManagerDataProvider().IsManagerUpgradeRelevantResource(message.ChangedResources))
        UpdateManagerBadge();
}

void BadgeNotificationManagerUpgradeHandler::UpdateManagerBadge()
{
    const IManagerDataProvider& managers = DPL::ManagerDataProvider();
    int upgradable = 0;
    for (const auto& [id, manager] : managers.GetManagers()) {
        if (managers.CanManagerBeUpgraded(*manager))
            ++upgradable;
    }
    UpdateBadgeAmount(upgradable);
}

void BadgeNotificationChestCollectHandler::Init()
{
    messageHubService->Subscribe<ChestMessages::ChestUpdatedMessage>(
        this, &BadgeNotificationChestCollectHandler::UpdateChestBadge);
    UpdateChestBadge();
}

void BadgeNotificationChestCollectHandler::UpdateChestBadge()
{
    // One reading of the clock serves the whole count, so the wait worked out below cannot be
    // negative.
    const DateTime now = DPL::DateTimeProvider().UtcNow();
    int openable = 0;
    std::optional<DateTime> next;
    for (const ChestPtr& chest : DPL::ChestDataProvider().GetChests()) {
        // A chest due exactly now is not counted yet. It becomes the next one, with a wait of
        // zero.
        if (chest->OpenableAt < now)
            ++openable;
        else if (!next || chest->OpenableAt < *next)
            next = chest->OpenableAt;
    }

    // The earlier wait is dropped even when no chest is left to wait for.
    _timer.Stop();
    if (next)
        _timer = _coroutineService->StartCoroutine(UpdateAfter(static_cast<float>((*next - now).TotalSeconds())));
    UpdateBadgeAmount(openable);
}

Routine BadgeNotificationChestCollectHandler::UpdateAfter(float seconds)
{
    co_yield WaitForSecondsRealtime{seconds};
    // Counting again also sets the timer for the chest after this one.
    UpdateChestBadge();
}

void BadgeNotificationAdCampaignHandler::Init()
{
    // One method can serve three messages because it ignores their content and reads the current
    // state.
    constexpr auto Update = &BadgeNotificationAdCampaignHandler::UpdateAdCampaignBadge;
    messageHubService->Subscribe<QuarterMessages::QuarterUpdatedMessage>(this, Update);
    messageHubService->Subscribe<AdsMessages::AdLoadingStatusChangedMessage>(this, Update);
    messageHubService->Subscribe<AdsMessages::AdWatchedMessage>(this, Update);
    UpdateAdCampaignBadge();
}

void BadgeNotificationAdCampaignHandler::UpdateAdCampaignBadge()
{
    const auto* ad = DPL::GameDefinitionDataProvider().Get<AdDefinition>(AdConstants::AdsVideoAd);
    // A missing ad definition gives 0, as does an ad not worth watching.
    UpdateBadgeAmount(ad && IsAdWorthWatching(*ad) ? 1 : 0);
}

} // namespace Zavrinto::Game
