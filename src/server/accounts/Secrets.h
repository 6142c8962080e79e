#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Random numbers and hashes, from libsodium.
namespace Zavrinto::Server::Secrets {

/// 192 random bits as hexadecimal digits.
std::string NewToken();
/// From 0 to `count` - 1.
std::uint32_t RandomBelow(std::uint32_t count);

/// A fast hash, as hexadecimal digits, for what cannot be guessed anyway.
std::string Digest(std::string_view bytes);

/// A salted, slow hash for what a person may have chosen.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

} // namespace Zavrinto::Server::Secrets
