/*
 * Fills the numbered places of a message before the base class receives it.
 */
#include "zavcore/modularity/ModularityException.h"

#include "engine/core/Strings.h"

namespace Zavrinto::Core {

namespace {

std::string Fill(std::string_view message, std::initializer_list<std::string_view> arguments)
{
    std::string text(message);
    int index = 0;
    // Arguments go in one after another, so a "${1}" inside argument 0 would itself be replaced by
    // argument 1.
    for (std::string_view argument : arguments)
        text = Engine::Strings::ReplaceAll(text, "${" + std::to_string(index++) + "}", argument);
    return text;
}

} // namespace

ModularityException::ModularityException(std::string_view message, std::initializer_list<std::string_view> arguments)
    : runtime_error(Fill(message, arguments))
{}

} // namespace Zavrinto::Core
