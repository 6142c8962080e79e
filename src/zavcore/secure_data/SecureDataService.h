#pragma once

#include <optional>
#include <string>

/// Texts kept in the platform's secure preferences, apart from the ordinary ones. Nothing is cached here.
/// Any call throws when the native class is missing, and the next one tries again.
namespace Zavrinto::Core::SecureDataService {

void Save(const std::string& key, const std::string& value);
/// Nothing when the key is absent or its text is empty.
std::optional<std::string> Load(const std::string& key);
bool TryLoad(const std::string& key, std::string& value);
void Delete(const std::string& key);
bool Contains(const std::string& key);
/// Makes the backend, which the first of the other calls does by itself.
void CreateWrapper();

} // namespace Zavrinto::Core::SecureDataService
