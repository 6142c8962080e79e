#include "engine/device/SecureStore.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

namespace Engine {
namespace {

constexpr std::size_t NonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t OverheadBytes = NonceBytes + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

/// Renames the file, so that a later save cannot destroy what might still be rescued.
void SetAside(const std::filesystem::path& path)
{
    std::filesystem::path target = path.string() + ".damaged";
    for (int copy = 2; Files::Exists(target); ++copy)
        target = fmt::format("{}.damaged{}", path.string(), copy);
    std::error_code ignored;
    std::filesystem::rename(path, target, ignored);
}

} // namespace

SecureStore::SecureStore(const std::string& name)
    : _dataPath(Files::PersistentDataPath() / (name + ".data")), _keyPath(Files::PersistentDataPath() / (name + ".key"))
{
    if (sodium_init() < 0)
        Log::Error("The secure store's cipher could not be started.");

    if (auto key = Files::Read(_keyPath); key && key->size() == crypto_secretbox_KEYBYTES)
        _sealingKey = std::move(*key);
    else if (Files::Exists(_keyPath))
        SetAside(_keyPath);

    if (Files::Exists(_dataPath) && !Unseal()) {
        Log::Error(
            fmt::format("The secure store {} is damaged or has lost its key. It was set aside as a \".damaged\" file.",
                        _dataPath.string()));
        SetAside(_dataPath);
    }
}

void SecureStore::Save(const std::string& key, const std::string& value)
{
    _values[key] = value;
    Seal();
}

std::optional<std::string> SecureStore::Load(const std::string& key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void SecureStore::Delete(const std::string& key)
{
    if (_values.erase(key) > 0)
        Seal();
}

bool SecureStore::Unseal()
{
    std::string sealed = Files::Read(_dataPath).value_or("");
    if (_sealingKey.empty() || sealed.size() < OverheadBytes)
        return false;
    std::vector<std::uint8_t> plain(sealed.size() - OverheadBytes);
    if (crypto_secretbox_open_easy(plain.data(), Bytes(sealed) + NonceBytes, sealed.size() - NonceBytes, Bytes(sealed),
                                   Bytes(_sealingKey)) != 0)
        return false;
    try {
        nlohmann::json::from_cbor(plain).get_to(_values);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

void SecureStore::Seal()
{
    try {
        if (_sealingKey.empty()) {
            const std::string key = RandomBytes(crypto_secretbox_KEYBYTES);
            Files::WriteAtomically(_keyPath, key);
            _sealingKey = key;
        }
        const std::vector<std::uint8_t> plain = nlohmann::json::to_cbor(_values);
        std::string sealed = RandomBytes(NonceBytes);
        sealed.resize(plain.size() + OverheadBytes);
        crypto_secretbox_easy(Bytes(sealed) + NonceBytes, plain.data(), plain.size(), Bytes(sealed),
                              Bytes(_sealingKey));
        Files::WriteAtomically(_dataPath, sealed);
    } catch (const FileException& error) {
        Log::Error(fmt::format("The secure store could not be written: {}", error.what()));
    }
}

} // namespace Engine
