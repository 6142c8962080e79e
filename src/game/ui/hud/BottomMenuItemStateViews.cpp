/*
 * Switches a tab's looks on and off and, for the ads tab, fills them with the state of the ad
 * boost. A change of visibility, a closed boost ad, a change in ad loading and a tick each second
 * all lead to UpdateView. It looks up the active buff and passes it to the virtual UpdateAdState,
 * where each look decides how to show it. No buff is kept between updates, so they may come in any
 * order.
 */
#include "game/ui/hud/BottomMenuItemStateViews.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/AdDefinition.h"
#include "game/features/buffs/BuffVO.h"
#include "game/features/buffs/IBuffDataProvider.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/localization/LocaTime.h"
#include "game/shell/DPL.h"
#include "modules/clock/IDateTimeProvider.h"
#include "modules/tick/ITickProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr auto RefreshRate = Modules::TriggerType::OncePerSecondRealTime;

const AdDefinition* BoostAd()
{
    return DPL::GameDefinitionDataProvider().Get<AdDefinition>(AdConstants::AdsVideoAd);
}

/// Empty for a boost without an end.
std::string RemainingTimeOf(const BuffVO& buff, DateTime now)
{
    return buff.Duration ? LocaTime::GetFormattedTime(buff.Duration->GetRemainingDuration(now)) : std::string();
}

} // namespace

void BottomMenuBaseItemStateView::SetActive(bool active)
{
    Object().SetActive(active);
}

void BottomAdItemStateView::SetActive(bool active)
{
    BottomMenuBaseItemStateView::SetActive(active);
    // Done at once, so that a look just shown does not wait up to a second for the next tick.
    UpdateView();
}

void BottomAdItemStateView::UpdateAdState(const BuffVO* activeAdBuff, DateTime now)
{
    textComponent->SetText(activeAdBuff ? RemainingTimeOf(*activeAdBuff, now)
                                        : Loca::GetText(LocaKeys::Base::Navigation::AdsBoost));
}

void BottomAdItemStateView::Start()
{
    _messageHubService->Subscribe(this, &BottomAdItemStateView::OnAdClosed);
    _messageHubService->Subscribe<AdsMessages::AdLoadingStatusChangedMessage>(this, &BottomAdItemStateView::UpdateView);
    _tickProvider->Subscribe({this, &BottomAdItemStateView::UpdateView}, RefreshRate);
}

void BottomAdItemStateView::OnDestroy()
{
    _messageHubService->UnsubscribeAll(this);
    // Names the same target, method and rate as the subscription in Start.
    _tickProvider->Unsubscribe({this, &BottomAdItemStateView::UpdateView}, RefreshRate);
}

void BottomAdItemStateView::OnAdClosed(const AdsMessages::AdClosedMessage& message)
{
    if (message.AdDefinition == BoostAd())
        UpdateView();
}

void BottomAdItemStateView::UpdateView()
{
    // One reading of the clock serves both the lookup and the time left, so the two cannot
    // disagree.
    const DateTime now = DPL::DateTimeProvider().UtcNow();
    const AdDefinition* ad = BoostAd();
    const auto buffs = ad ? DPL::BuffDataProvider().GetActiveBySource(*ad, now) : std::vector<BuffVO>();
    // If several buffs are active, the first is shown. The pointer leads into the local `buffs`,
    // so UpdateAdState must not keep it.
    UpdateAdState(buffs.empty() ? nullptr : &buffs.front(), now);
}

void BottomAdItemActiveStateView::UpdateAdState(const BuffVO* activeAdBuff, DateTime now)
{
    // A boost without an end gives an empty text but still hides the mark, which depends on there
    // being a boost, not on its time left.
    textComponent->SetText(activeAdBuff ? RemainingTimeOf(*activeAdBuff, now) : std::string());
    textComponent->Object().SetActive(activeAdBuff != nullptr);
    exclamation->SetActive(activeAdBuff == nullptr);
}

} // namespace Zavrinto::Game
