#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zavrinto::Core {

/// What a provider hands out to prove a sign-in to a server. It is a secret: never log it.
struct ISingleSignOnSignature {
    virtual ~ISingleSignOnSignature() = default;
};

/// Base of the signatures that are one opaque text.
template <class Signature>
struct TokenSignature : ISingleSignOnSignature {
    static Signature ParseSignature(std::string_view text)
    {
        Signature signature;
        signature.Token = text;
        return signature;
    }

    std::string Token;
};

struct SingleSignOnVerificationSignaturePlayGames final : TokenSignature<SingleSignOnVerificationSignaturePlayGames> {};
struct SingleSignOnVerificationSignatureGoogle final : TokenSignature<SingleSignOnVerificationSignatureGoogle> {};
struct SingleSignOnVerificationSignatureApple final : TokenSignature<SingleSignOnVerificationSignatureApple> {};

struct SingleSignOnVerificationSignatureGameCenter final : ISingleSignOnSignature {
    /// From JSON; no text gives an empty record.
    static SingleSignOnVerificationSignatureGameCenter ParseSignature(std::string_view text);

    std::string PublicKeyUrl;
    std::string Signature;
    std::string Salt;
    std::uint64_t Timestamp = 0;
};

} // namespace Zavrinto::Core
