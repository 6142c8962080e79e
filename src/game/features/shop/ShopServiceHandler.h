/*
 * Declares the link between the game's shop interface and the store's callbacks. The game calls
 * the public methods, and the store answers through the private overrides, which it reaches as
 * IShopCallbacks because UpdateShop passes this object to Init. Between the two sides the state is
 * the offer pages in the model and the page that was last asked for.
 */
#pragma once

#include "game/features/shop/IShopServiceHandler.h"
#include "zavcore/shop/IShopService.h"

namespace Zavrinto::Core {
class IDeviceInfoService;
class ILocalizationService;
class IMessageHubService;
class IPortalService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Modules {
class IApplicationService;
}

namespace Zavrinto::Game {

class IEventTrackingService;
class ShopModel;

/// The shop that takes real money through the store. To use it, bind it as the IShopServiceHandler, together with the
/// ShopModule's IShopService. Outside the production application it shows the offers without connecting.
class ShopServiceHandler final : public Engine::Owner, public IShopServiceHandler, public Core::IShopCallbacks {
public:
    // Page ids.
    static constexpr char Special[] = "special";
    // Also the page for a currency whose shop is not the special one.
    static constexpr char Premium[] = "premium";

    // Keeps references only, so each of these services and the model must outlive the handler.
    ShopServiceHandler(Modules::IApplicationService& application, Core::IShopService& shop, ShopModel& model,
                       Core::IDeviceInfoService& deviceInfo, Core::IMessageHubService& hub,
                       IEventTrackingService& tracking, Core::IUiService& ui, Core::ILocalizationService& localization,
                       Core::IPortalService& portal)
        : _application(application),
          _shop(shop),
          _model(model),
          _deviceInfo(deviceInfo),
          _hub(hub),
          _tracking(tracking),
          _ui(ui),
          _localization(localization),
          _portal(portal)
    {}

    void UpdateShop(ShopPages pages) override;
    void OpenShop(const std::string& page) override;
    void OpenShop(const ResourceDefinition& currency) override;
    void CloseShop() override;
    void Buy(const ShopOffer& offer) override;

private:
    // The products are matched to offers in the model, so the offer pages must be set before they
    // arrive.
    void OnProductsFetched(const std::vector<Core::PaymentProduct>& products) override;
    // Called by the store in production, and directly by OpenShop elsewhere.
    void OnShopOpened() override;
    void ShowPaymentWaitingScreen() override;
    void HidePaymentWaitingScreen() override;
    void ShowPendingPurchaseDialog(const Core::PaymentPurchase& pendingPurchase,
                                   Engine::Callback<> resolvePurchase) override;
    // Needs no reaction, since the pending purchase dialog has its own button.
    void OnPendingPurchasesResolved() override {}
    void OnPaymentLibraryError(const Core::PaymentError& error) override;
    void OnPurchaseSuccessfullyCompleted(const Core::PaymentPurchase& purchase) override;
    void OnPurchaseCancelled(const Core::PaymentPurchase& purchase) override;
    // The failed purchase is null when the error does not belong to one.
    void OnPurchaseError(const Core::PaymentError& error, const Core::PaymentPurchase* failedPurchase) override;
    void OnShopOpenSessionTrackingIdCreated(const std::string& sessionTrackingId) override;

    Core::PaymentConfiguration CreateConfiguration() const;
    // An empty action leaves the alert as a plain notice.
    void ShowAlert(std::string headline, std::string message, Engine::Callback<> buttonAction = {});

    Modules::IApplicationService& _application;
    Core::IShopService& _shop;
    // Held as the concrete type, because the data provider interface cannot set pages or attach
    // products.
    ShopModel& _model;
    Core::IDeviceInfoService& _deviceInfo;
    Core::IMessageHubService& _hub;
    IEventTrackingService& _tracking;
    Core::IUiService& _ui;
    Core::ILocalizationService& _localization;
    Core::IPortalService& _portal;
    // Written by OpenShop and read by OnShopOpened, which may run later.
    std::string _openedPage;
};

} // namespace Zavrinto::Game
