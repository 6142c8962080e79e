#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

struct FileException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Files {

/// The player's folder.
std::filesystem::path PersistentDataPath();

bool Exists(const std::filesystem::path& path);
/// The whole file; nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Replaces the file in one step, readable by its owner only, and makes missing folders.
/// Throws FileException, and then leaves the old file as it was.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
/// Whether there was a file to delete.
bool Delete(const std::filesystem::path& path);
/// `pattern` is a file name with * and ? wildcards.
void DeleteMatching(const std::filesystem::path& folder, const std::string& pattern);

} // namespace Files
} // namespace Engine
