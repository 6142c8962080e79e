#pragma once

#include <filesystem>

namespace Zavrinto::App {

/// Keeps a second game out of the player's folder while it lives, and not a moment longer if the process dies.
class DataFolderLock {
public:
    /// Makes the folder. Throws std::runtime_error, worded for the player, when it is unwritable or in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace Zavrinto::App
