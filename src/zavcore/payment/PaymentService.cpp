/*
 * Connects the two directions of the bridge: requests go out through the wrapper, and answers come
 * in through a receiver on the listener object.
 */
#include "zavcore/payment/PaymentService.h"

#include "engine/scene/SceneObject.h"
#include "zavcore/payment/NativeReceiver.h"

namespace Zavrinto::Core {

PaymentService::PaymentService(Engine::SceneObject& listener, std::unique_ptr<Payment::INativeWrapper> wrapper)
    : _wrapper(std::move(wrapper)), _receiver(&listener.AddComponent<Payment::NativeReceiver>())
{
    // Comes after the receiver is added, so the first answer already finds it there.
    _wrapper->SetListener(listener);
}

void PaymentService::SetGameCallback(Engine::Handle<IPaymentGameCallbacks> callbacks)
{
    _receiver->SetGameCallback(std::move(callbacks));
}

void PaymentService::Purchase(const PaymentPurchase& purchase, const PaymentProduct& productToReplace)
{
    _wrapper->Purchase(purchase, productToReplace);
}

} // namespace Zavrinto::Core
