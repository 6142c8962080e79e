/*
 * Matches each message name from the native side to one game callback and decodes its text
 * argument. Success and sign-out messages carry a provider number, failures carry JSON. Both
 * Deliver overloads decode first and ask CheckCallbacks second, so an unreadable argument throws
 * even when no callbacks are set.
 */
#include "zavcore/single_sign_on/NativeReceiver.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Core::SingleSignOn {

bool NativeReceiver::OnNativeMessage(std::string_view method, const std::string& argument)
{
    using Callbacks = ISingleSignOnGameCallbacks;
    // The type of the member pointer picks the Deliver overload, and with it how the argument is
    // read.
    if (method == AuthenticationSuccess)
        Deliver(&Callbacks::OnAuthenticationSuccess, argument, "authentication");
    else if (method == AuthenticationFailed)
        Deliver(&Callbacks::OnAuthenticationFailed, argument, "authentication");
    else if (method == SignatureSuccess)
        Deliver(&Callbacks::OnVerificationSignatureSuccess, argument, "signature");
    else if (method == SignatureFailed)
        Deliver(&Callbacks::OnVerificationSignatureFailed, argument, "signature");
    else if (method == SignedOut)
        Deliver(&Callbacks::OnSignedOut, argument, "authentication");
    else
        return false;
    // True means that the name was known, even if missing callbacks made the message end in the
    // log.
    return true;
}

void NativeReceiver::Deliver(Success callback, const std::string& providerNumber, std::string_view responseKind) const
{
    // The text holds the enum's value, so "3" arrives as Google.
    const auto provider = Engine::Strings::ParseNumber<int>(providerNumber);
    if (!provider)
        throw Engine::FormatException("The sign-in answer does not name a provider.");
    if (CheckCallbacks(responseKind))
        (*_callbacks.*callback)(static_cast<SingleSignOnProvider>(*provider));
}

void NativeReceiver::Deliver(Failure callback, const std::string& errorJson, std::string_view responseKind) const
{
    const auto failure = SingleSignOnErrorNative::FromJson(errorJson);
    if (CheckCallbacks(responseKind))
        (*_callbacks.*callback)(failure.Provider, failure.Error);
}

bool NativeReceiver::CheckCallbacks(std::string_view responseKind) const
{
    if (_callbacks)
        return true;
    CoreLogger::ErrorFormat(LoggerSSO::SSO_Engine, this,
                            "ISingleSignOnGameCallbacks is null! the {0} response won't be called!", responseKind);
    return false;
}

} // namespace Zavrinto::Core::SingleSignOn
