/*
 * Passes requests straight to the wrapper and uses the receiver only to set the game's callbacks.
 * Queries return the wrapper's answer unchanged.
 */
#pragma once

#include "zavcore/single_sign_on/INativeWrapper.h"
#include "zavcore/single_sign_on/ISingleSignOnService.h"

namespace Zavrinto::Core {

namespace SingleSignOn {
class NativeReceiver;
}

/// Joins the platform's wrapper and the receiver of its answers. The SingleSignOnModule owns it.
class SingleSignOnService final : public ISingleSignOnService {
public:
    // The scene object gets the receiver component and becomes the target of native messages, so
    // it must stay alive while sign-ins are running.
    explicit SingleSignOnService(Engine::SceneObject& listener);

    void Init(Engine::Handle<ISingleSignOnGameCallbacks> gameCallbacks) override;
    // Returns no result: success or failure reaches the callbacks given to Init, so call that
    // first.
    void Authenticate(const SingleSignOnConfig& config) override { _wrapper->Authenticate(config); }
    bool IsAuthenticated(SingleSignOnProvider provider) override { return _wrapper->IsAuthenticated(provider); }
    std::optional<std::string> GetPlayerId(SingleSignOnProvider provider) override;
    std::optional<std::string> GetPlayerDisplayName(SingleSignOnProvider provider) override;
    std::optional<std::string> GetPlayerEmail(SingleSignOnProvider provider) override;
    void SignOut(SingleSignOnProvider provider) override { _wrapper->SignOut(provider); }
    bool IsProviderAvailable(SingleSignOnProvider provider) override { return _wrapper->IsProviderAvailable(provider); }
    bool IsTokenValid(SingleSignOnProvider provider) override { return _wrapper->IsTokenValid(provider); }

private:
    // Private here, yet reached through the interface by virtual dispatch.
    std::shared_ptr<ISingleSignOnSignature> GetAnyVerificationSignature(SingleSignOnProvider provider) override;

    // Declared before the wrapper, so the constructor adds the receiver first.
    Engine::Handle<SingleSignOn::NativeReceiver> _receiver;
    std::unique_ptr<SingleSignOn::INativeWrapper> _wrapper;
};

} // namespace Zavrinto::Core
