#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Testing {

/// Building levels by building id.
using Levels = std::map<std::string, int>;

/// What the server in `folder` keeps of its only player's quarter, read from its database as it stands. Throws when
/// there is not exactly one player.
Levels SavedLevels(const std::filesystem::path& folder, const std::string& quarterId);
/// How many accounts the server in `folder` has registered.
int SavedAccounts(const std::filesystem::path& folder);

int TotalOf(const Levels& levels);

} // namespace Testing
