#include "engine/device/SingleSignOnStandIn.h"

#include "engine/device/NativeBridge.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <random>
#include <utility>

namespace Engine {

namespace {

constexpr int PlayGames = 2;
constexpr int Google = 3;
constexpr int ServiceNotSupported = 10;
constexpr int SilentSignInNotPossible = 15;

constexpr char PlayerIdKey[] = "playerId";
constexpr char TokenKey[] = "token";
constexpr char ConsentKey[] = "consent";

bool IsAvailable(int provider)
{
    return provider == PlayGames || provider == Google;
}

std::string RandomId()
{
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

} // namespace

SingleSignOnStandIn::SingleSignOnStandIn()
{
    const auto stored = [this](const char* key) {
        return [this, key](const NativeArgs& args) { return WhenSignedIn(args, _account.Load(key).value_or("")); };
    };
    Define("sharedInstance", [this](const NativeArgs&) { return shared_from_this(); });
    Define("setListener", [this](const NativeArgs& args) { _listenerPath = args.Get<std::string>(0); });
    Define("authenticate", [this](const NativeArgs& args) {
        const bool hasWebClientId = std::holds_alternative<std::string>(args.Values.at(3));
        Authenticate(args.Get<int>(0), args.Get<bool>(1), hasWebClientId);
    });
    Define("isAuthenticated", [this](const NativeArgs& args) { return _signedInProvider == args.Get<int>(0); });
    Define("getPlayerId", stored(PlayerIdKey));
    Define("getVerificationSignature", stored(TokenKey));
    Define("getPlayerDisplayName", [this](const NativeArgs& args) { return WhenSignedIn(args, "Local player"); });
    Define("getPlayerEmail", [this](const NativeArgs& args) { return WhenSignedIn(args, "player@localhost"); });
    Define("signOut", [this](const NativeArgs& args) { SignOut(args.Get<int>(0)); });
    Define("isProviderAvailable", [](const NativeArgs& args) { return IsAvailable(args.Get<int>(0)); });
}

void SingleSignOnStandIn::Authenticate(int provider, bool force, bool wantsSignature)
{
    if (const auto failure = FindFailure(provider, force)) {
        const nlohmann::ordered_json error{{"ErrorCode", failure->Code}, {"Message", failure->Message}};
        const nlohmann::ordered_json answer{{"Provider", provider}, {"Error", error}};
        Answer("SSO_Engine_AuthenticationFailed", answer.dump());
        return;
    }
    for (const char* key : {PlayerIdKey, TokenKey}) {
        if (!_account.Contains(key))
            _account.Save(key, RandomId());
    }
    _account.Save(ConsentKey, "given");
    _signedInProvider = provider;
    Answer("SSO_Engine_AuthenticationSuccess", std::to_string(provider));
    if (wantsSignature)
        Answer("SSO_Engine_SignatureSuccess", std::to_string(provider));
}

std::optional<SingleSignOnStandIn::Failure> SingleSignOnStandIn::FindFailure(int provider, bool force)
{
    if (_nextFailure)
        return std::exchange(_nextFailure, std::nullopt);
    if (!IsAvailable(provider))
        return Failure{ServiceNotSupported, "This device does not have that game service."};
    if (!force && !_account.Contains(ConsentKey))
        return Failure{SilentSignInNotPossible, "The player has not signed in before."};
    return std::nullopt;
}

void SingleSignOnStandIn::SignOut(int provider)
{
    if (_signedInProvider == provider) {
        _signedInProvider.reset();
        _account.Delete(ConsentKey);
    }
    Answer("SSO_Engine_SignedOut", std::to_string(provider));
}

std::string SingleSignOnStandIn::WhenSignedIn(const NativeArgs& args, const std::string& value) const
{
    return _signedInProvider == args.Get<int>(0) ? value : std::string();
}

void SingleSignOnStandIn::Answer(std::string method, std::string argument) const
{
    NativeBridge::Instance().SendMessage(_listenerPath, std::move(method), std::move(argument));
}

} // namespace Engine
