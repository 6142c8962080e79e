#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// Texts by key in a sealed file of the player's folder, written through at every change. The sealing key is made once
/// per installation and lies beside it, readable by the owner only.
/// Nothing throws: a failed write is logged, and a file that cannot be opened is logged and set aside.
class SecureStore {
public:
    /// The files are "<name>.data" and "<name>.key".
    explicit SecureStore(const std::string& name);

    void Save(const std::string& key, const std::string& value);
    std::optional<std::string> Load(const std::string& key) const;
    void Delete(const std::string& key);
    bool Contains(const std::string& key) const { return _values.contains(key); }

private:
    bool Unseal();
    void Seal();

    std::filesystem::path _dataPath;
    std::filesystem::path _keyPath;
    /// Empty until there is one on disk.
    std::string _sealingKey;
    std::map<std::string, std::string> _values;
};

} // namespace Engine
