/*
 * Holds an exclusive flock on a file in the data folder for as long as the object lives. The
 * constructor either ends with the lock held or throws, so the destructor has a valid descriptor
 * to close, and closing it releases the lock.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Zavrinto::App {

namespace {

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& folder, std::error_code error)
{
    throw std::runtime_error(fmt::format("The folder {} can't be written to ({}). Choose another with --data-dir.",
                                         folder.string(), error.message()));
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        ThrowUnwritable(folder, error);

    // If access fails, the descriptor stays -1 and errno still tells why. O_CLOEXEC keeps a
    // program started from this process from inheriting the descriptor, and the lock with it.
    if (::access(folder.c_str(), W_OK) == 0)
        _descriptor = ::open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0)
        ThrowUnwritable(folder, {errno, std::generic_category()});

    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;

    // Without the lock a second game could share the folder, so any failure to take it keeps this one out.
    const std::error_code failure{errno, std::generic_category()};
    ::close(_descriptor);
    // Tests the saved code, as close may change errno. Would-block means that another holder has
    // the lock.
    if (failure != std::errc::operation_would_block)
        throw std::runtime_error(fmt::format("The folder {} can't be locked for this game ({}). Choose another with "
                                             "--data-dir.",
                                             folder.string(), failure.message()));
    throw std::runtime_error(fmt::format(
        "The game is already running with the folder {}. Close it first, or choose another folder with --data-dir.",
        folder.string()));
}

DataFolderLock::~DataFolderLock()
{
    ::close(_descriptor);
}

} // namespace Zavrinto::App
