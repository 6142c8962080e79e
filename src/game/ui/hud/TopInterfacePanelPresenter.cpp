/*
 * Shows three integer currencies and the idle resource of the selected quarter, counting loot only
 * once it has arrived. The currencies keep a running value: it is read from the model on load, on
 * opening and when the camera mode changes, and each arrival adds to it. The idle amount is worked
 * out anew from the model at each update or arrival.
 */
#include "game/ui/hud/TopInterfacePanelPresenter.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/shop/IShopServiceHandler.h"
#include "game/integration/localization/LocaNumber.h"
#include "game/shell/DPL.h"
#include "game/ui/loot/LootFeedbackRegistrationComponent.h"
#include "game/ui/widgets/ResourceIconWidget.h"
#include "game/ui/widgets/ToggleView.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using Modules::IdleNumber;

namespace {

// A payload of another kind counts as 0, so it leaves an integer counter unchanged.
std::int64_t AmountOf(const LootFeedbackResourcePtr& payload)
{
    const auto* regular = dynamic_cast<const LootFeedbackRegularResourceAdapter*>(payload.get());
    return regular ? regular->Resource().Amount : 0;
}

} // namespace

void TopInterfacePanelPresenter::ShownCurrency::Show(std::int64_t value)
{
    // Kept unclamped so that later arrivals add up. With 30 in the model and 50 in flight, Value
    // is -20 and the text shows 0; when the 50 land, Value is 30. Counting on from the clamped 0
    // would end at 50.
    Value = value;
    // A gain may be spent before it has landed.
    Parts.amountText->SetText(LocaNumber::GetFormattedNumber(std::max<std::int64_t>(Value, 0)));
}

void TopInterfacePanelPresenter::OnLoaded()
{
    for (ShownCurrency& currency : _currencies)
        InitCounter(currency);
    idleResourceLootFeedbackRegistration->Init({ResourceConstants::SoftCurrency}, 0,
                                               {this, &TopInterfacePanelPresenter::OnIdleResourceLootFeedbackArrived});
    // Comes after the Init calls, since it asks the registrations for their pending loot.
    ReadCountersFromModel();
}

void TopInterfacePanelPresenter::OnOpening()
{
    _messageHubService->Subscribe(this, &TopInterfacePanelPresenter::OnIdleResourceUpdatedMessage);
    _messageHubService->Subscribe(this, &TopInterfacePanelPresenter::OnCameraModeSwitched);

    const ICitiesDataProvider& cities = DPL::CitiesDataProvider();
    SetQuarterMode(cities.IsInQuarterMode(), cities.SelectedQuarter().get());
    // A closed bar hears of no changes.
    ReadCountersFromModel();
}

void TopInterfacePanelPresenter::OnClosed()
{
    _messageHubService->UnsubscribeAll(this);
}

void TopInterfacePanelPresenter::InitCounter(ShownCurrency& currency)
{
    const ResourceVO resource = DPL::ResourceDataProvider().GetResource(currency.ResourceId);
    // The click handler below captures this reference. It refers to the definition and not to the
    // local resource, so it outlasts this method, but it needs the design data to stay in place.
    const ResourceDefinition& definition = Engine::Require(resource.ResourceDefinition, "The currency's definition");
    const Counter& parts = currency.Parts;

    parts.iconWidget->Init(resource, true);
    if (parts.shopButton)
        parts.shopButton->OnClick.Add(this, [this, &definition] { _shopServiceHandler->OpenShop(definition); });

    // Holds a reference to an entry of _currencies, which keeps its address because the array is a
    // member of fixed size.
    const auto add = [&currency](const LootFeedbackResourcePtr& payload) {
        currency.Show(currency.Value + AmountOf(payload));
    };
    parts.lootFeedbackRegistration->Init({currency.ResourceId}, 0, {this, add});
}

void TopInterfacePanelPresenter::ReadCountersFromModel()
{
    for (ShownCurrency& currency : _currencies) {
        std::int64_t landed = DPL::ResourceDataProvider().GetResourceAmount(currency.ResourceId);
        for (const auto& payload : currency.Parts.lootFeedbackRegistration->GetPendingLootFeedback())
            landed -= AmountOf(payload);
        currency.Show(landed);
    }
}

void TopInterfacePanelPresenter::SetQuarterMode(bool isQuarterMode, const QuarterVO* quarter)
{
    // Without a quarter the old text stays, while the toggle still follows the mode.
    if (isQuarterMode && quarter)
        SetNewInQuarterValue(quarter->IdleResource);
    quarterModeToggle->SetIsToggled(isQuarterMode);
}

void TopInterfacePanelPresenter::SetNewInQuarterValue(const IdleResourceVO& idleResource)
{
    IdleNumber landed = idleResource.Amount;
    for (const auto& payload : idleResourceLootFeedbackRegistration->GetPendingLootFeedback()) {
        const auto* idle = dynamic_cast<const LootFeedbackIdleResourceAdapter*>(payload.get());
        // Only pending gains of this same resource are taken off. With 100 in the model and 30 of
        // it on the way, the bar shows 70; loot of another idle resource changes nothing.
        if (idle && idle->Positive() && idle->Definition() == idleResource.Definition)
            landed -= idle->Resource().Amount;
    }
    inQuarterAmountText->SetText(IdleNumber::Max(IdleNumber::Zero, landed).ToString());
}

void TopInterfacePanelPresenter::OnIdleResourceUpdatedMessage(const IdleMessages::ResourceUpdatedMessage& message)
{
    const QuarterPtr selected = DPL::CitiesDataProvider().SelectedQuarter();
    // Ids are compared, not pointers, so a message that carries another value object of the same
    // quarter still counts.
    if (selected && message.Quarter && selected->DefinitionId() == message.Quarter->DefinitionId())
        SetNewInQuarterValue(message.Quarter->IdleResource);
}

void TopInterfacePanelPresenter::OnIdleResourceLootFeedbackArrived(const LootFeedbackResourcePtr&)
{
    if (const QuarterPtr selected = DPL::CitiesDataProvider().SelectedQuarter())
        SetNewInQuarterValue(selected->IdleResource);
}

void TopInterfacePanelPresenter::OnCameraModeSwitched(const CityCameraMessages::CameraModeSwitched& message)
{
    SetQuarterMode(message.CameraMode == CameraModeType::QUARTER, DPL::CitiesDataProvider().SelectedQuarter().get());
    ReadCountersFromModel();
}

} // namespace Zavrinto::Game
