#pragma once

#include <string>
#include <string_view>

/// The player's small local choices. A change reaches the disk at the end of its frame, or with Save.
/// Reading a key as another type than it was set gives the fallback.
namespace Engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();
/// A failure is logged.
void Save();

} // namespace Engine::Preferences
