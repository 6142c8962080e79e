#pragma once

#include <filesystem>

namespace Zavrinto::Server {

/// Keeps a second server out of a data folder for as long as it lives. The system lets go of it after a crash.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws std::runtime_error when it is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace Zavrinto::Server
