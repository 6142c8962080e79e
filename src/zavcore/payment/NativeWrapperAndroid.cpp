/*
 * Forwards each payment request to a method of one Android object, which is fetched by class name
 * at construction. Records cross as JSON text. Only IsConnected and CreateSessionTrackingId return
 * a value; other outcomes arrive as messages to the scene object given to SetListener. The method
 * names are plain text, so the compiler cannot check them against the Android class.
 */
#include "zavcore/payment/NativeWrapperAndroid.h"

#include "engine/device/NativeBridge.h"
#include "zavcore/modularity/ModularityUtils.h"

namespace Zavrinto::Core::Payment {

NativeWrapperAndroid::NativeWrapperAndroid() : _native(Engine::NativeBridge::Instance().Get(ClassName)) {}

void NativeWrapperAndroid::SetListener(Engine::SceneObject& listener)
{
    // Only the path crosses, taken once, so a later move of the object in the scene is not passed
    // on.
    _native->Call("setListenerObject", ModularityUtils::GetModuleSceneObjectPath(listener));
}

void NativeWrapperAndroid::Connect(const PaymentConfiguration& config)
{
    _native->Call("connect", config.ToJson());
}

void NativeWrapperAndroid::Disconnect()
{
    _native->Call("disconnect");
}

bool NativeWrapperAndroid::IsConnected()
{
    return _native->Call<bool>("isConnected");
}

void NativeWrapperAndroid::SetConfiguration(const PaymentConfiguration& config)
{
    _native->Call("setConfiguration", config.ToJson());
}

void NativeWrapperAndroid::RequestProducts(const std::vector<std::string>& productIds)
{
    // The bare list is wrapped in a record, which gives it the field name ProductIds in the JSON.
    _native->Call("requestProducts", PaymentProductIdList{productIds}.ToJson());
}

void NativeWrapperAndroid::Purchase(const PaymentPurchase& purchase)
{
    _native->Call("purchase", purchase.ToJson());
}

void NativeWrapperAndroid::Purchase(const PaymentPurchase& purchase, const PaymentProduct& productToReplace)
{
    // Same Android method name as for a plain purchase; the second argument makes it a
    // replacement.
    _native->Call("purchase", purchase.ToJson(), productToReplace.ToJson());
}

void NativeWrapperAndroid::CompletePurchase(const PaymentPurchase& purchase)
{
    _native->Call("completePurchase", purchase.ToJson());
}

void NativeWrapperAndroid::RequestPendingPurchases(bool autoResolve)
{
    _native->Call("requestPendingPurchases", autoResolve);
}

void NativeWrapperAndroid::ContinuePendingPurchases()
{
    _native->Call("continuePendingPurchases");
}

std::string NativeWrapperAndroid::CreateSessionTrackingId()
{
    return _native->Call<std::string>("createPaymentSessionTrackingId");
}

} // namespace Zavrinto::Core::Payment
