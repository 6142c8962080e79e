/*
 * Fills a shop page with chest rows, premium packs and the offers of one store page, and takes a
 * click on an offer through to a purchase. Opening clears the pooled rows and builds all three
 * lists; chest messages later rebuild the chests alone. A clicked row hands its offer back to this
 * presenter, which tracks the attempt and asks for confirmation before it calls the shop service.
 * Store offers must also pass their action's check first, and that action is executed after the
 * purchase call.
 */
#include "game/ui/dialogs/shop/MockShopPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/design/LocaHelper.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/IChestDataProvider.h"
#include "game/features/chest/IChestService.h"
#include "game/features/shop/BuyPremiumOfferAction.h"
#include "game/features/shop/IShopServiceHandler.h"
#include "game/features/shop/ShopModel.h"
#include "game/features/tracking/IEventTrackingService.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/alerts/ConfirmationMessages.h"
#include "game/ui/dialogs/shop/LootboxShopPopupPresenter.h"
#include "game/ui/dialogs/shop/ShopOfferListItemView.h"
#include "zavcore/ui/UiPool.h"

#include <algorithm>
#include <cmath>

namespace Zavrinto::Game {

using namespace Engine;

namespace Keys = LocaKeys::Base;

namespace {

// Goods and price share one list and differ by sign: with amounts 500 and -120, positive finds the
// 500 and negative the -120. An amount of zero matches neither. The result points into the offer,
// so it must not outlive it; it is null when nothing matches.
const ResourceVO* FirstWithSign(const ShopOffer& offer, bool positive)
{
    const auto found = std::ranges::find_if(offer.RewardResourceVOs, [positive](const ResourceVO& entry) {
        return positive ? entry.Amount > 0 : entry.Amount < 0;
    });
    return found == offer.RewardResourceVOs.end() ? nullptr : &*found;
}

// Drops the sign, so a price entry of -120 reads as 120 in the question to the player. A missing
// entry gives an empty text.
std::string Describe(const ResourceVO* entry)
{
    if (!entry)
        return {};
    return Format("{0} {1}", std::abs(static_cast<float>(entry->Amount)),
                  LocaHelper::GetResourceName(entry->DefinitionId));
}

// Guards the rows: ShowOffer reads the first entry without checking, so an offer with an empty
// list must not get that far. The product id goes into the log to show which offer was left out.
bool HasRow(const ShopOffer& offer)
{
    if (!offer.RewardResourceVOs.empty())
        return true;
    LoggerTagExtension::Warning(LoggerGame::Game_Ui, "Leaving out a shop offer without rewards: " + offer.ProductId);
    return false;
}

} // namespace

void MockShopPresenter::OnOpening()
{
    UiPresenterKestro::OnOpening();
    // Rows still out from an earlier opening go back to the pool first, or the new ones would be
    // added after them.
    Cleanup();
    Subscribe<ChestMessages::ChestUpdatedMessage>(this, &MockShopPresenter::UpdateLootboxViews);
    UpdateLootboxViews();
    PopulateMockOffers();
    PopulateOffers();
    // Comes after the lists are filled, since the position is relative to the size of the content.
    scrollRect->SetNormalizedPosition({1, 1});
}

void MockShopPresenter::OnOpened()
{
    UiPresenterKestro::OnOpened();
    _trackingService->TrackShopOpen(_trackingService->CreateMockSessionTrackingId());
}

void MockShopPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    Cleanup();
    _trackingService->TrackShopClose();
}

// Covers the two pooled lists only. The chest rows are not from the pool; they are replaced
// whenever UpdateLootboxViews runs.
void MockShopPresenter::Cleanup()
{
    _uiPool->ReturnAllPooledChildren(managerCardsOffersContainer);
    _uiPool->ReturnAllPooledChildren(premiumOffersContrainer);
}

void MockShopPresenter::UpdateLootboxViews()
{
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // arguments and hides the free function.
    Game::UpdateLootboxViews(*lootboxContainer, lootboxShopTemplate, *_chestDataProvider, *_chestService);
    // While the shop is locked no chest is offered, and a heading over nothing would promise what is not there.
    if (lootboxSection)
        lootboxSection->SetActive(!_chestDataProvider->GetChests().empty());
}

void MockShopPresenter::PopulateMockOffers()
{
    for (MockShopOffer& offer : _mockShopDataProvider->GetAvailableShopOffersByType(ShopOfferType::Premium)) {
        if (!HasRow(offer))
            continue;
        auto& row = _uiPool->Get<MockShopOfferListItemView>(premiumOfferTemplate, *premiumOffersContrainer);
        // Init must come before SetData, which uses the icon factory to draw the offer's picture.
        row.Init(*_iconFactory);
        row.SetData(std::move(offer), {this, &MockShopPresenter::OnMockOfferClicked});
        row.Object().SetLocalScale(Vector3(1));
    }
}

void MockShopPresenter::PopulateOffers()
{
    std::vector<ShopOffer> offers = _shopModel->GetAvailableShopOffersByPage(ManagerCardsPage);
    // Cheapest first. Offers of equal price keep the order in which the model lists them, and an
    // offer without a negative amount counts as 0 and leads.
    std::ranges::stable_sort(offers, {}, GetOfferPrice);
    for (ShopOffer& offer : offers) {
        if (!HasRow(offer))
            continue;
        auto& row = _uiPool->Get<ShopOfferListItemView>(managerCardsOfferTemplate, *managerCardsOffersContainer);
        row.Init(*_iconFactory);
        row.SetData(std::move(offer), {this, &MockShopPresenter::OnOfferClicked});
        row.Object().SetLocalScale(Vector3(1));
    }
}

// Only publishes the question. The purchase itself travels along as the confirm action, so nothing
// is bought by the time this returns.
void MockShopPresenter::ConfirmPurchase(const std::string& reward, const std::string& price, Callback<> onConfirm)
{
    messageHubService->Publish(ConfirmationMessages::ShowConfirmationMessage{
        .HeadlineText = Loca::GetText(Keys::Generic::Purchase),
        .MessageText = Loca::GetText(Keys::ShopPopup::BuyConfirmation, reward, price),
        .ConfirmButtonText = Loca::GetText(Keys::Generic::Yes),
        .CancelButtonText = Loca::GetText(Keys::Generic::No),
        .ConfirmAction = std::move(onConfirm)});
}

void MockShopPresenter::OnMockOfferClicked(const MockShopOffer& offer)
{
    // Tracked before the question is asked, so attempts that the player then cancels are counted
    // too.
    _trackingService->TrackShopBuyAttempt(_trackingService->CreateMockSessionTrackingId(), offer);
    const ResourceVO* reward = FirstWithSign(offer, true);
    const std::string rewardText =
        reward ? Format("{0} {1}", reward->Amount, LocaHelper::GetResourceName(reward->DefinitionId)) : std::string();
    // The packs are never charged for, so buying one grants nothing either.
    ConfirmPurchase(rewardText, Format("{0}$", offer.Cost),
                    {this, [this, offer] {
                         // The offer was captured by copy, because the row that owns the original
                         // may be back in the pool by the time the player answers.
                         _shopServiceHandler->Buy(offer);
                         messageHubService->Publish(AlertMessages::ShowInfoMessage{
                             .MessageText = Loca::GetText(Keys::ShopPopup::Mock::ProductClicked),
                             .ButtonText = Loca::GetText(Keys::Generic::Ok)});
                     }});
}

void MockShopPresenter::OnOfferClicked(const ShopOffer& offer)
{
    _trackingService->TrackShopBuyAttempt(_trackingService->CreateMockSessionTrackingId(), offer);
    BuyPremiumOfferActionParams parameters{.ProductId = offer.ProductId};
    // The whole list is handed over, goods and price alike: amounts 500 and -120 describe both the
    // gain and the cost.
    parameters.ResourceChanges.Resources = offer.RewardResourceVOs;

    BuyPremiumOfferAction& action = *_actionLocator->BuyPremiumOfferAction;
    std::string error;
    // Checked before the question, so a player who cannot make the purchase sees the action's
    // reason instead of a confirmation.
    if (!action.CanExecute(parameters, &error)) {
        messageHubService->Publish(
            AlertMessages::ShowInfoMessage{.MessageText = error, .ButtonText = Loca::GetText(Keys::Generic::Ok)});
        return;
    }
    ConfirmPurchase(Describe(FirstWithSign(offer, true)), Describe(FirstWithSign(offer, false)),
                    {this, [this, offer, parameters] {
                         // Works on copies of the offer and the parameters, so what is carried out
                         // is what was checked above, whatever the row shows by now.
                         _shopServiceHandler->Buy(offer);
                         _actionLocator->BuyPremiumOfferAction->Execute(parameters);
                     }});
}

} // namespace Zavrinto::Game
