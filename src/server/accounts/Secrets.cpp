/*
 * Wraps libsodium for tokens, random numbers, digests and password hashes. Each public function
 * starts the library itself, so callers need no set-up and may begin with any of them.
 */
#include "server/accounts/Secrets.h"

#include <array>
#include <fmt/format.h>
#include <sodium.h>
#include <span>
#include <stdexcept>

namespace Zavrinto::Server {

namespace {

constexpr std::size_t TokenBytes = 24;

// The least that is commonly advised for Argon2id, because every start of the game waits for one hash.
constexpr unsigned long long PasswordPasses = 2;
constexpr std::size_t PasswordMemoryBytes = std::size_t{19} * 1024 * 1024;

void StartSodium()
{
    // Gives 0 on the first start and 1 when the library was started already, so repeating it is
    // harmless and only -1 is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library cannot start.");
}

std::string ToHex(std::span<const unsigned char> bytes)
{
    // Two digits for each byte keep the leading zero: 10 becomes "0a", and the 24 bytes of a token
    // become 48 digits.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string Secrets::NewToken()
{
    StartSodium();
    std::array<unsigned char, TokenBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::uint32_t Secrets::RandomBelow(std::uint32_t count)
{
    StartSodium();
    // Drawn evenly, where a plain remainder could favour low numbers. A `count` of 0 gives 0.
    return randombytes_uniform(count);
}

std::string Secrets::Digest(std::string_view bytes)
{
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return ToHex(digest);
}

std::string Secrets::HashPassword(std::string_view password)
{
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The text that it writes holds the salt and both cost settings, so VerifyPassword needs
    // nothing else and older hashes still match after the constants change.
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), PasswordPasses, PasswordMemoryBytes) != 0)
        throw std::runtime_error("There is not enough memory to hash a password.");
    return hash.data();
}

bool Secrets::VerifyPassword(const std::string& hash, std::string_view password)
{
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace Zavrinto::Server
