/*
 * Fills a popup about a missing currency from the ResourceVO in its UI data and leads on to the
 * shop for that currency. OnSetInitialData writes the texts, the icon and the amount. The button
 * handler, attached in OnLoaded, reads the same data again when pressed, closes the popup and then
 * asks the shop service to open.
 */
#include "game/ui/dialogs/shop/BuyMoreCurrencyPopupPresenter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/design/DesignIds.h"
#include "game/design/LocaHelper.h"
#include "game/features/shop/IShopServiceHandler.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/ui/icons/IconFactory.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace Keys = LocaKeys::Base::BuyMoreCurrencyPopupPresenter;

void BuyMoreCurrencyPopupPresenter::OnLoaded()
{
    OpenStoreButton->OnClick.Add(this, &BuyMoreCurrencyPopupPresenter::OnOpenStoreButtonClicked);
}

void BuyMoreCurrencyPopupPresenter::OnSetInitialData()
{
    UiPresenterKestro::OnSetInitialData();
    const ResourceVO& currency = UiData().MissingCurrency;
    // Only these two currencies get a headline and a description. Another one logs an error, and
    // the popup still shows its icon and amount.
    if (currency.DefinitionId == ResourceConstants::Premium || currency.DefinitionId == ResourceConstants::Special) {
        const std::string name = LocaHelper::GetResourceName(currency.DefinitionId);
        HeadlineText->SetText(Loca::GetText(Keys::Headline, name));
        DescriptionText->SetText(Loca::GetText(Keys::Description, name));
    } else {
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "BuyMoreCurrencyPopupPresenter should be opened with a supported currency");
    }
    CurrencyImage->SetSprite(currency.ResourceDefinition ? _iconFactory->GetResourceIcon(*currency.ResourceDefinition)
                                                         : nullptr);
    CurrencyAmountText->SetText(std::to_string(currency.Amount));
}

void BuyMoreCurrencyPopupPresenter::OnOpenStoreButtonClicked()
{
    // Read before Close, so that opening the shop does not depend on the popup's data after
    // closing. Without a definition the popup just closes.
    const ResourceDefinition* currency = UiData().MissingCurrency.ResourceDefinition;
    Close();
    if (currency)
        _shopServiceHandler->OpenShop(*currency);
}

} // namespace Zavrinto::Game
