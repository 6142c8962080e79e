#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "zavcore/payment/PaymentRecords.h"
#include "zavcore/shop/ShopStates.h"

#include <optional>

namespace Zavrinto::Core {

/// What the game wants to buy.
struct BuyData {
    std::optional<PaymentProduct> Product;
    std::string Signature;
    /// "premium", "bundle" or "package".
    std::string FeatureMainType;
    std::string FeatureSubType;
    std::string DeveloperPayload;
    std::string CrmTrackingId;
    std::string Locale;
    bool OneTimeBonusApplicable = false;
    int MarketBonusPercental = 0;
    int MarketBonusAbsolute = 0;
};

/// The game's side of the shop. An implementation is an Engine::Owner. Each call comes before the change of state that
/// it leads to.
class IShopCallbacks {
public:
    virtual ~IShopCallbacks() = default;

    virtual void OnProductsFetched(const std::vector<PaymentProduct>& products) = 0;
    /// The game shows its shop screen now.
    virtual void OnShopOpened() = 0;
    virtual void ShowPaymentWaitingScreen() = 0;
    virtual void HidePaymentWaitingScreen() = 0;
    /// The shop does not open until the game has run `resolvePurchase`.
    virtual void ShowPendingPurchaseDialog(const PaymentPurchase& pendingPurchase,
                                           Engine::Callback<> resolvePurchase) = 0;
    /// Unlike the others, this comes after the change of state.
    virtual void OnPendingPurchasesResolved() = 0;
    virtual void OnPaymentLibraryError(const PaymentError& error) = 0;
    virtual void OnPurchaseSuccessfullyCompleted(const PaymentPurchase& purchase) = 0;
    virtual void OnPurchaseCancelled(const PaymentPurchase& purchase) = 0;
    /// `failedPurchase` is null when it never started.
    virtual void OnPurchaseError(const PaymentError& error, const PaymentPurchase* failedPurchase) = 0;
    virtual void OnShopOpenSessionTrackingIdCreated(const std::string& sessionTrackingId) = 0;
};

/// Connects to the store, fetches the products and settles pending purchases. Only then can the game open its shop and
/// buy, one purchase at a time.
class IShopService {
public:
    using ProductIdList = std::vector<std::string>;

    virtual ~IShopService() = default;

    virtual ShopStates CurrentState() const = 0;
    virtual IShopCallbacks* Callbacks() const = 0;
    virtual void SetCallbacks(Engine::Handle<IShopCallbacks> callbacks) = 0;
    virtual const Core::PaymentConfiguration& PaymentConfiguration() const = 0;
    /// Also passes it to the store.
    virtual void SetPaymentConfiguration(Core::PaymentConfiguration config) = 0;
    /// From the last successful request.
    virtual const std::vector<PaymentProduct>& CachedProducts() const = 0;

    /// Connects. After a failed connection, call it again.
    virtual void Init(Engine::Handle<IShopCallbacks> callbacks, ProductIdList productIds,
                      Core::PaymentConfiguration config) = 0;
    virtual void UpdateAvailableProductIdList(ProductIdList productIds) = 0;
    /// No state takes this request: pending purchases are settled on connecting and on opening.
    virtual void ResolvePendingPurchases() = 0;
    /// With a list, even an empty one, it fetches the products again. A shop that is not ready opens as soon as it is.
    virtual void OpenShop(std::optional<ProductIdList> productIds) = 0;
    virtual void CloseShop() = 0;
    /// The running purchase; nothing when it was refused, or has ended inside the call.
    virtual std::optional<PaymentPurchase> Buy(const BuyData& buyData) = 0;
    virtual std::optional<PaymentPurchase> Buy(std::string productToReplace, const BuyData& buyData) = 0;
};

} // namespace Zavrinto::Core
