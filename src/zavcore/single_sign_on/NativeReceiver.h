/*
 * Listens on a scene object for five named messages and passes each to the callbacks last given to
 * SetGameCallbacks. The names are public because the Android wrapper sends one of them itself, to
 * report a failure that it finds before the native call.
 */
#pragma once

#include "engine/device/NativeBridge.h"
#include "engine/scene/Component.h"
#include "zavcore/single_sign_on/ISingleSignOnService.h"

namespace Zavrinto::Core::SingleSignOn {

/// Turns the native class's messages into calls of the game's callbacks. It sits on the module's scene object.
class NativeReceiver final : public Engine::Component, public Engine::INativeMessageReceiver {
public:
    // These names are compared as exact text, so a change here needs the same change on the
    // sending side.
    static constexpr std::string_view AuthenticationSuccess = "SSO_Engine_AuthenticationSuccess";
    static constexpr std::string_view AuthenticationFailed = "SSO_Engine_AuthenticationFailed";
    static constexpr std::string_view SignatureSuccess = "SSO_Engine_SignatureSuccess";
    static constexpr std::string_view SignatureFailed = "SSO_Engine_SignatureFailed";
    static constexpr std::string_view SignedOut = "SSO_Engine_SignedOut";

    void SetGameCallbacks(Engine::Handle<ISingleSignOnGameCallbacks> callbacks) { _callbacks = std::move(callbacks); }
    /// Throws for an unreadable argument.
    bool OnNativeMessage(std::string_view method, const std::string& argument) override;

private:
    using Success = void (ISingleSignOnGameCallbacks::*)(SingleSignOnProvider);
    using Failure = void (ISingleSignOnGameCallbacks::*)(SingleSignOnProvider, const SingleSignOnError&);

    // Reads the argument as a number; the overload below reads JSON.
    void Deliver(Success callback, const std::string& providerNumber, std::string_view responseKind) const;
    void Deliver(Failure callback, const std::string& errorJson, std::string_view responseKind) const;
    bool CheckCallbacks(std::string_view responseKind) const;

    // While this is null, known messages are logged and dropped.
    Engine::Handle<ISingleSignOnGameCallbacks> _callbacks;
};

} // namespace Zavrinto::Core::SingleSignOn
