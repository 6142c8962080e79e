/*
 * Forwards sign-in requests to an Android object fetched in SetListener, which must run before
 * Authenticate because failures are sent to that listener. Queries return their result directly,
 * while the outcome of a sign-in comes as a message to the NativeReceiver. Failures found on this
 * side are sent as the same message, so the game hears of them through the same callback.
 */
#include "zavcore/single_sign_on/NativeWrapperAndroid.h"

#include "engine/scene/SceneObject.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/modularity/ModularityUtils.h"
#include "zavcore/single_sign_on/NativeReceiver.h"
#include "zavcore/single_sign_on/SingleSignOnSettings.h"

namespace Zavrinto::Core::SingleSignOn {

using namespace Engine;

namespace {

template <class Signature>
std::shared_ptr<ISingleSignOnSignature> MakeSignature(std::string_view token)
{
    return std::make_shared<Signature>(Signature::ParseSignature(token));
}

} // namespace

void NativeWrapperAndroid::SetListener(SceneObject& listener)
{
    // Stored before the lookup, so that a later Authenticate can report its failure even when the
    // Android class is missing.
    _listener = &listener;
    try {
        // An exception here leaves _native null on a first call; the check below then logs a
        // second error and skips setListener.
        _native = NativeBridge::Instance().Get(ClassName)->Call<std::shared_ptr<NativeObject>>("sharedInstance");
    } catch (const NativeException& exception) {
        CoreLogger::ErrorFormat(LoggerSSO::SSO_Engine, {}, "Android SinglesignOn plugin not found: {0}",
                                exception.what());
    }
    // The native side gets the listener's scene path as text, to address its messages to.
    if (CheckNative("SetListener"))
        _native->Call("setListener", ModularityUtils::GetModuleSceneObjectPath(listener));
}

std::optional<std::string> NativeWrapperAndroid::GetPlayerId(SingleSignOnProvider provider)
{
    return CheckNative("GetPlayerId") ? AskText("getPlayerId", provider) : std::nullopt;
}

std::optional<std::string> NativeWrapperAndroid::GetPlayerDisplayName(SingleSignOnProvider provider)
{
    return CheckNative("GetPlayerDisplayName") ? AskText("getPlayerDisplayName", provider) : std::nullopt;
}

std::optional<std::string> NativeWrapperAndroid::GetPlayerEmail(SingleSignOnProvider provider)
{
    return CheckNative("GetPlayerEmail") ? AskText("getPlayerEmail", provider) : std::nullopt;
}

std::shared_ptr<ISingleSignOnSignature> NativeWrapperAndroid::GetVerificationSignature(SingleSignOnProvider provider)
{
    // A missing native object or a null answer turns into an empty token, so the two providers
    // below then get an object with an empty Token and not null. Null means some other provider.
    const std::string token = AskText("getVerificationSignature", provider).value_or("");
    if (provider == SingleSignOnProvider::GooglePlayGames)
        return MakeSignature<SingleSignOnVerificationSignaturePlayGames>(token);
    if (provider == SingleSignOnProvider::Google)
        return MakeSignature<SingleSignOnVerificationSignatureGoogle>(token);
    return nullptr;
}

bool NativeWrapperAndroid::IsAuthenticated(SingleSignOnProvider provider)
{
    // The short circuit keeps the call away from a null object and makes the answer false.
    return CheckNative("IsAuthenticated") && _native->Call<bool>("isAuthenticated", static_cast<int>(provider));
}

void NativeWrapperAndroid::Authenticate(const SingleSignOnConfig& config)
{
    // Tested before the native object, so GameCenter gets ServiceNotSupported even on a device
    // without the plugin.
    if (config.Provider == SingleSignOnProvider::GameCenter) {
        FailAuthentication(config.Provider, SingleSignOnErrorCode::ServiceNotSupported,
                           "Cannot Authenticate with GameCenter on Android");
        return;
    }
    if (!CheckNative("Authenticate")) {
        FailAuthentication(config.Provider, SingleSignOnErrorCode::ServiceIsMissing,
                           "This device has no sign-in service.");
        return;
    }

    NativeValue webClientId;
    // Only a signature needs the web client ID. Without that request the value stays as
    // constructed, and missing settings do not stop the sign-in.
    if (config.RequestSignature) {
        const SingleSignOnSettings* settings = SingleSignOnSettings::Instance();
        if (!settings) {
            FailAuthentication(config.Provider, SingleSignOnErrorCode::AppMisconfigured,
                               "The sign-in settings are missing.");
            return;
        }
        webClientId = settings->WebClientIDAndroid;
    }
    _native->Call("authenticate", static_cast<int>(config.Provider), config.Force, config.RequestEmail, webClientId);
}

void NativeWrapperAndroid::SignOut(SingleSignOnProvider provider)
{
    if (CheckNative("SignOut"))
        _native->Call("signOut", static_cast<int>(provider));
}

bool NativeWrapperAndroid::IsProviderAvailable(SingleSignOnProvider provider)
{
    return CheckNative("IsProviderAvailable") && _native->Call<bool>("isProviderAvailable", static_cast<int>(provider));
}

bool NativeWrapperAndroid::CheckNative(std::string_view call) const
{
    if (_native)
        return true;
    CoreLogger::ErrorFormat(LoggerSSO::SSO_Engine, {},
                            "{0} : AndroidObject is null can not communicate with the native code.", call);
    return false;
}

std::optional<std::string> NativeWrapperAndroid::AskText(const std::string& method, SingleSignOnProvider provider) const
{
    // Nothing is logged here; the player queries have already done so through CheckNative, under
    // their own names.
    if (!_native)
        return std::nullopt;
    const auto answer = _native->Call<NativeValue>(method, static_cast<int>(provider));
    // An answer that is not text, null included, gives nothing, while an empty string still counts
    // as text.
    const std::string* text = std::get_if<std::string>(&answer);
    return text ? std::optional(*text) : std::nullopt;
}

void NativeWrapperAndroid::FailAuthentication(SingleSignOnProvider provider, SingleSignOnErrorCode code,
                                              std::string message) const
{
    // NativeErrorCode is not set and keeps its default of -1. A missing plugin thus travels for
    // Google as Provider 3, ErrorCode 11 and NativeErrorCode -1.
    const SingleSignOnErrorNative failure{provider, {.ErrorCode = code, .Message = std::move(message)}};
    // The failure is written as JSON because the receiver parses it like one from the native
    // class.
    NativeBridge::SendMessageNow(*_listener, NativeReceiver::AuthenticationFailed, failure.ToJson());
}

} // namespace Zavrinto::Core::SingleSignOn
