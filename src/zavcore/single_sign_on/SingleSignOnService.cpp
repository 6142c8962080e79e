/*
 * Wires the two directions of sign-in together: requests go out through the Android wrapper, and
 * answers come back to a receiver component on the listener's scene object. The constructor sets
 * up both, and Init later tells the receiver whom to call.
 */
#include "zavcore/single_sign_on/SingleSignOnService.h"

#include "engine/scene/SceneObject.h"
#include "zavcore/single_sign_on/NativeReceiver.h"
#include "zavcore/single_sign_on/NativeWrapperAndroid.h"

namespace Zavrinto::Core {

SingleSignOnService::SingleSignOnService(Engine::SceneObject& listener)
    : _receiver(&listener.AddComponent<SingleSignOn::NativeReceiver>()),
      _wrapper(std::make_unique<SingleSignOn::NativeWrapperAndroid>())
{
    // Comes after the receiver was added, so that a message sent to this object from here on finds
    // its component.
    _wrapper->SetListener(listener);
}

void SingleSignOnService::Init(Engine::Handle<ISingleSignOnGameCallbacks> gameCallbacks)
{
    // Answers that arrive before this are logged and dropped.
    _receiver->SetGameCallbacks(std::move(gameCallbacks));
}

std::optional<std::string> SingleSignOnService::GetPlayerId(SingleSignOnProvider provider)
{
    return _wrapper->GetPlayerId(provider);
}

std::optional<std::string> SingleSignOnService::GetPlayerDisplayName(SingleSignOnProvider provider)
{
    return _wrapper->GetPlayerDisplayName(provider);
}

std::optional<std::string> SingleSignOnService::GetPlayerEmail(SingleSignOnProvider provider)
{
    return _wrapper->GetPlayerEmail(provider);
}

std::shared_ptr<ISingleSignOnSignature> SingleSignOnService::GetAnyVerificationSignature(SingleSignOnProvider provider)
{
    return _wrapper->GetVerificationSignature(provider);
}

} // namespace Zavrinto::Core
