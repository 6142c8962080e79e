#include "server/storage/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zavrinto::Server {

namespace {

[[noreturn]] void ThrowUnusable(const std::filesystem::path& folder, std::error_code error)
{
    throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}.", folder.string(), error.message()));
}

/// The folder holds password hashes, addresses and chat, which are nobody else's business on this machine. One that
/// belongs to someone else keeps its rights, and the files in it are private all the same.
void MakePrivate(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code notOurs;
    fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, notOurs);
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        ThrowUnusable(folder, error);
    MakePrivate(folder);

    _descriptor = open((folder / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0)
        ThrowUnusable(folder, {errno, std::generic_category()});
    // A lock file from an older version may be open to all.
    fchmod(_descriptor, S_IRUSR | S_IWUSR);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;

    error = {errno, std::generic_category()};
    close(_descriptor);
    if (error != std::errc::operation_would_block)
        ThrowUnusable(folder, error);
    throw std::runtime_error(fmt::format("The data folder {} is in use: Brimvale Town or its server is already "
                                         "running on it. Close that, or choose another folder with --data-dir.",
                                         folder.string()));
}

FolderLock::~FolderLock()
{
    close(_descriptor);
}

} // namespace Zavrinto::Server
