/*
 * Reads and writes flags as integers in the engine's preferences.
 */
#pragma once

#include "engine/storage/Preferences.h"

namespace Zavrinto::Modules::PlayerPrefsHelper {

/// Stored as 1 or 0.
inline void SetBool(std::string_view key, bool value)
{
    Engine::Preferences::SetInt(key, value ? 1 : 0);
}

inline bool GetBool(std::string_view key, bool fallback = false)
{
    // Any stored number except 0 reads as true.
    return Engine::Preferences::GetInt(key, fallback ? 1 : 0) != 0;
}

} // namespace Zavrinto::Modules::PlayerPrefsHelper
