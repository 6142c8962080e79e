/*
 * Names the steps of the shop's life cycle and the events that move it between them; the allowed
 * moves are set up in ShopService.
 */
#pragma once

namespace Zavrinto::Core {

enum class ShopStates {
    None,
    Uninitialized,
    Connecting,
    Connected,
    RequestingProducts,
    RequestingPendingPurchases,
    ProcessingPendingPurchases,
    ReadyToBeOpened,
    // The states with this suffix repeat the earlier requests, but lead to Open.
    RequestProductsBeforeOpeningShop,
    RequestPendingPurchasesBeforeOpeningShop,
    ProcessPendingPurchasesBeforeOpeningShop,
    Open,
    Purchasing
};

enum class ShopTriggers {
    None,
    Connect,
    RequestProductsFromProductListUpdate,
    RequestPendingPurchases,
    OpenShopWithNewProductSet,
    OpenShopWithoutNewProductSet,
    DoPurchase,
    CloseShop,
    // From here on the triggers come from the store's answers, through PaymentCallbackHandler.
    OnConnectSuccess,
    OnConnectFailed,
    OnDisconnected,
    OnSetConfigurationFailed,
    OnProductRequestSuccess,
    OnProductRequestFailed,
    OnRequestPendingPurchaseFailed,
    NoPendingPurchasesFoundOrRemaining,
    PendingPurchasesFound,
    OnPurchaseCancelled,
    OnPurchaseFailed,
    OnPurchaseFinished
};

} // namespace Zavrinto::Core
