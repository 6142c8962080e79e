/*
 * Reads shipped text files from the data folder beside the program, unless an override for the
 * name answers first.
 */
#include "engine/assets/Resources.h"

#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"

#include <map>

namespace Engine::Resources {
namespace {

// An entry without a text hides the file, while a missing entry leaves the lookup to the disk.
struct Overrides {
    std::map<std::string, std::optional<std::string>, std::less<>> Texts;
};

} // namespace

std::filesystem::path Folder()
{
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
    return folder;
}

std::optional<std::string> LoadText(std::string_view name)
{
    if (const auto* overrides = TryGlobal<Overrides>()) {
        // Names are compared exactly, so an override of "level" does not apply to "level.json".
        if (const auto found = overrides->Texts.find(name); found != overrides->Texts.end())
            return found->second;
    }
    for (const char* extension : {"", ".json", ".txt"}) {
        if (auto text = Files::Read(Folder() / (std::string(name) + extension)))
            return text;
    }
    return std::nullopt;
}

void Override(std::string name, std::optional<std::string> text)
{
    Global<Overrides>().Texts.insert_or_assign(std::move(name), std::move(text));
}

} // namespace Engine::Resources
