#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The files shipped in data/, read by name.
namespace Engine::Resources {

/// The folder beside the program. Needs no Runtime.
std::filesystem::path Folder();

/// The file data/<name>, data/<name>.json or data/<name>.txt; nothing when there is none.
std::optional<std::string> LoadText(std::string_view name);

/// Makes LoadText answer with `text`, or with nothing, for the rest of this run.
void Override(std::string name, std::optional<std::string> text);

} // namespace Engine::Resources
