#include "server/storage/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

/// Makes the folder and whichever folders above it are missing, each for its owner only whatever the umask. Those
/// that were there keep their rights.
std::error_code MakeFolders(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path path = fs::absolute(folder, error).lexically_normal();
    if (!path.has_filename())
        path = path.parent_path();
    std::vector<fs::path> missing;
    for (; !error && path.has_relative_path() && !fs::exists(path, error); path = path.parent_path())
        missing.push_back(path);
    if (error)
        return error;
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
        if (mkdir(made->c_str(), S_IRWXU) != 0) {
            if (errno != EEXIST)
                return {errno, std::generic_category()};
        } else if (chmod(made->c_str(), S_IRWXU) != 0) {
            return {errno, std::generic_category()};
        }
    }
    if (!fs::is_directory(folder, error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    return error;
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    if (const std::error_code error = MakeFolders(folder))
        ThrowUnusable(folder, error);
    MakePrivate(folder);

    _descriptor = open((folder / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0)
        ThrowUnusable(folder, {errno, std::generic_category()});
    // A lock file from an older version may be open to all.
    fchmod(_descriptor, S_IRUSR | S_IWUSR);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;

    const std::error_code error{errno, std::generic_category()};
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
