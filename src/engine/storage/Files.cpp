/*
 * Reads, replaces and deletes whole files through std::filesystem and POSIX calls. Queries and
 * deletions report failure by their result, while WriteAtomically throws. It writes a draft beside
 * the target, forces it to disk and renames it over the old file, so a reader finds either the old
 * content or the new.
 */
#include "engine/storage/Files.h"

#include "engine/runtime/Runtime.h"

#include <cerrno>
#include <fcntl.h>
#include <fnmatch.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

/// An open file descriptor, or a failed attempt at one.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor()
    {
        if (_number >= 0)
            ::close(_number);
    }
    Descriptor(const Descriptor&) = delete;

    bool Write(std::string_view bytes) const
    {
        while (_number >= 0 && !bytes.empty()) {
            const auto written = ::write(_number, bytes.data(), bytes.size());
            // An interrupted call writes nothing and is tried again. A short write goes on with
            // the rest: after 6 of 10 bytes, 4 remain.
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return _number >= 0;
    }

    bool Sync() const { return _number >= 0 && ::fsync(_number) == 0; }

private:
    int _number;
};

} // namespace

fs::path PersistentDataPath()
{
    return Runtime::Current().Options().PersistentDataPath;
}

bool Exists(const fs::path& path)
{
    // The error_code overload doesn't throw; an error counts as no file, and so does a folder.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Read(const fs::path& path)
{
    if (!Exists(path))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteAtomically(const fs::path& path, std::string_view bytes)
{
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    // In the same folder, because a rename can't cross file systems.
    const fs::path draft = path.string() + ".tmp";
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The draft is synced before the rename, or a power cut could leave the new name on incomplete
    // data.
    if (!file.Write(bytes) || !file.Sync() || ::rename(draft.c_str(), path.c_str()) != 0) {
        // Taken before the removal below, which may change errno.
        const std::string reason = std::generic_category().message(errno);
        fs::remove(draft, ignored);
        throw FileException("Could not write " + path.string() + ": " + reason);
    }
    // Syncs the folder, which holds the rename itself. The new file is already in place, so the
    // result isn't checked.
    Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

bool Delete(const fs::path& path)
{
    std::error_code ignored;
    return Exists(path) && fs::remove(path, ignored);
}

void DeleteMatching(const fs::path& folder, const std::string& pattern)
{
    std::error_code ignored;
    // A folder that can't be opened gives an empty range, so nothing happens.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (::fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
            Delete(entry.path());
    }
}

} // namespace Engine::Files
