#include "engine/device/PaymentStandIn.h"

#include "engine/device/NativeBridge.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utility>

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr int InvalidConfiguration = 10;
constexpr int HasPurchasePending = 30;

Json Error(int code, std::string_view message)
{
    return {{"ErrorCode", code}, {"Message", message}};
}

} // namespace

PaymentStandIn::PaymentStandIn()
{
    Define("setListenerObject", [this](const NativeArgs& args) { _listenerPath = args.Get<std::string>(0); });
    Define("connect", [this](const NativeArgs& args) { Connect(args.Get<std::string>(0)); });
    Define("disconnect", [this](const NativeArgs&) { Disconnect(); });
    Define("isConnected", [this](const NativeArgs&) { return _connected; });
    Define("setConfiguration", [this](const NativeArgs& args) {
        CheckConfiguration(args.Get<std::string>(0), "OnSetConfigurationFailed");
    });
    Define("requestProducts", [this](const NativeArgs& args) { RequestProducts(args.Get<std::string>(0)); });
    Define("purchase", [this](const NativeArgs& args) { Purchase(args.Get<std::string>(0)); });
    Define("completePurchase", [this](const NativeArgs& args) { CompletePurchase(args.Get<std::string>(0)); });
    Define("requestPendingPurchases", [this](const NativeArgs& args) { RequestPendingPurchases(args.Get<bool>(0)); });
    Define("continuePendingPurchases", [this](const NativeArgs&) { ContinuePendingPurchases(); });
    Define("createPaymentSessionTrackingId",
           [this](const NativeArgs&) { return fmt::format("sandbox-{}", ++_trackingSessions); });
}

bool PaymentStandIn::CheckConfiguration(const std::string& configuration, std::string_view failureEvent) const
{
    const Json values = Json::parse(configuration);
    const auto isSet = [&](const char* key) { return !values.value(key, "").empty(); };
    if (isSet("GameName") && isSet("Market") && isSet("WorldId") && values.value("PlayerId", -1) >= 0)
        return true;
    Answer(failureEvent, Error(InvalidConfiguration, "The game, market, world or player is missing.").dump());
    return false;
}

void PaymentStandIn::Connect(const std::string& configuration)
{
    _connected = CheckConfiguration(configuration, "OnConnectFailed");
    if (_connected)
        Answer("OnConnectSuccess");
}

void PaymentStandIn::Disconnect()
{
    _connected = false;
    Answer("OnDisconnected");
}

void PaymentStandIn::RequestProducts(const std::string& productIdList) const
{
    const Json request = Json::parse(productIdList);
    Json products = Json::array();
    for (const Json& id : request.at("ProductIds")) {
        products.push_back({{"ProductIdentifier", id},
                            {"Description", "Nothing is charged for this product."},
                            {"LocalizedTitle", id},
                            {"LocalizedPrice", "$0.00"},
                            {"PriceInCents", 0},
                            {"CurrencyCode", "USD"}});
    }
    Answer("OnProductRequestSuccess", Json{{"ProductList", products}}.dump());
}

void PaymentStandIn::Purchase(const std::string& purchase)
{
    if (_openPurchase) {
        const Json error = Error(HasPurchasePending, "Another purchase is pending.");
        Answer("OnPurchaseFailed", Json{{"Purchase", Json::parse(purchase)}, {"Error", error}}.dump());
        return;
    }
    _openPurchase = purchase;
    Answer("OnPurchaseSubmittedToWallet", purchase);
}

void PaymentStandIn::CompletePurchase(const std::string& purchase)
{
    _openPurchase.reset();
    Answer("OnPurchaseFinished", purchase);
    if (std::exchange(_settlingPending, false))
        RequestPendingPurchases(false);
}

void PaymentStandIn::RequestPendingPurchases(bool autoResolve)
{
    Json pending = Json::array();
    if (_openPurchase)
        pending.push_back(Json::parse(*_openPurchase));
    Answer("OnRequestPendingPurchaseSuccess", Json{{"PurchaseList", pending}}.dump());
    if (autoResolve)
        ContinuePendingPurchases();
}

void PaymentStandIn::ContinuePendingPurchases()
{
    if (!_openPurchase)
        return;
    _settlingPending = true;
    Answer("OnPurchaseSubmittedToWallet", *_openPurchase);
}

void PaymentStandIn::Answer(std::string_view event, std::string payload) const
{
    NativeBridge::Instance().SendMessage(_listenerPath, fmt::format("Payment_Engine_{}", event), std::move(payload));
}

} // namespace Engine
