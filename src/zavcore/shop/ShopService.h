/*
 * Joins the game's calls and the store's answers in one state machine. Calls that drive the shop
 * store their arguments and fire a trigger; the private methods are the actions that the machine
 * then runs, and they send the requests. Answers come back through the handler as further
 * triggers. A trigger that the current state does not take starts no request, though the stored
 * arguments remain.
 */
#pragma once

#include "zavcore/shop/IShopService.h"
#include "zavcore/shop/PaymentCallbackHandler.h"

#include <memory>

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(ShopLoggerEnum, "Com.Zavrinto.Core.Frontend.Logger.ShopLoggerEnum", Shop_ShopService,
                    Shop_ShopServiceCallbacks, Shop_ShopModule);

/// The shop's life cycle as a state machine over the payment bridge. The ShopModule owns it.
/// The store may answer inside a request, so after any call out the machine may have moved on.
class ShopService final : public Engine::Owner, public IShopService {
public:
    explicit ShopService(std::shared_ptr<IPaymentService> payment);
    // The machine's actions and the handler refer to this very object, so a copy would act on the
    // original.
    ShopService(const ShopService&) = delete;

    ShopStates CurrentState() const override { return _machine.CurrentState(); }
    IShopCallbacks* Callbacks() const override { return _handler.GameCallbacks(); }
    void SetCallbacks(Engine::Handle<IShopCallbacks> callbacks) override { _handler.SetGameCallbacks(callbacks); }
    const Core::PaymentConfiguration& PaymentConfiguration() const override { return _configuration; }
    void SetPaymentConfiguration(Core::PaymentConfiguration config) override;
    const std::vector<PaymentProduct>& CachedProducts() const override { return _handler.CurrentShopItems(); }
    void Init(Engine::Handle<IShopCallbacks> callbacks, ProductIdList productIds,
              Core::PaymentConfiguration config) override;
    void UpdateAvailableProductIdList(ProductIdList productIds) override;
    void ResolvePendingPurchases() override { _machine.ExecuteTrigger(ShopTriggers::RequestPendingPurchases); }
    void OpenShop(std::optional<ProductIdList> productIds) override;
    void CloseShop() override { _machine.ExecuteTrigger(ShopTriggers::CloseShop); }
    std::optional<PaymentPurchase> Buy(const BuyData& buyData) override;
    std::optional<PaymentPurchase> Buy(std::string productToReplace, const BuyData& buyData) override;

    // The list for the next request, which may be newer than the products in CachedProducts.
    const ProductIdList& ProductIds() const { return _productIds; }

private:
    void AddConnectingStates();
    void AddOpeningStates();
    void AddOpenStates();

    void RequestProducts() { _payment->RequestProducts(_productIds); }
    // Without automatic resolving, the store only reports what is pending, and the machine decides
    // when to continue.
    void RequestPendingPurchases() { _payment->RequestPendingPurchases(/*autoResolve=*/false); }
    // Runs as an entry action while connecting, and as the game's answer to the dialog while
    // opening.
    void ContinuePendingPurchases() { _payment->ContinuePendingPurchases(); }
    void ReplayOpenAttempt();
    void AskAboutPendingPurchase();
    void BeginWaiting();
    void EndWaiting();
    void AnnounceOpening();
    void StartPurchase();
    void OnTriggerRefused(ShopStates state, ShopTriggers trigger);
    bool CheckPurchase(const BuyData& buyData) const;

    std::shared_ptr<IPaymentService> _payment;
    // Must stay above the handler, as must the payment pointer: members are built in this order,
    // and the handler takes references to both.
    ShopMachine _machine;
    PaymentCallbackHandler _handler{_machine, *_payment};
    Core::PaymentConfiguration _configuration;
    ProductIdList _productIds;
    // Set by Buy and cleared on leaving Purchasing.
    std::optional<PaymentPurchase> _currentPurchase;
    // Empty for a plain purchase.
    std::string _productToReplace;
    // Notes an OpenShop that came when the state could not take it, for ReplayOpenAttempt.
    bool _openAttempted = false;
};

} // namespace Zavrinto::Core
