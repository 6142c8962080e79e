/*
 * Finds a free name by counting: FirstNumber reads where to start, and ReplaceNumbers writes each
 * next number until the set of taken names lacks the result.
 */
#include "modules/helpers/ListHelper.h"

#include "engine/core/Strings.h"

namespace Zavrinto::Modules::ListHelper {

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr int NumberLimit = 1000;

std::optional<int> FirstNumber(std::string_view name)
{
    const std::size_t start = name.find_first_of(Digits);
    if (start == std::string_view::npos)
        return std::nullopt;
    // With digits up to the end of the name, the length computed from npos is too large, and
    // substr cuts it to what is left.
    return Engine::Strings::ParseNumber<int>(name.substr(start, name.find_first_not_of(Digits, start) - start));
}

std::string ReplaceNumbers(std::string name, int number)
{
    const std::string text = std::to_string(number);
    // The search resumes behind the written text, so new digits are not replaced again. With 10,
    // "Slot 9 of 12" becomes "Slot 10 of 10".
    for (std::size_t start = name.find_first_of(Digits); start != std::string::npos;
         start = name.find_first_of(Digits, start + text.size()))
        name.replace(start, name.find_first_not_of(Digits, start) - start, text);
    return name;
}

} // namespace

std::optional<std::string> AutoIncrementNumberUntilUnique(std::optional<std::string> name,
                                                          const std::set<std::string>& takenNames)
{
    if (!name)
        return name;
    // Without a number the limit itself is the start, which keeps the loop from running.
    int number = FirstNumber(*name).value_or(NumberLimit);
    while (number < NumberLimit && takenNames.contains(*name))
        name = ReplaceNumbers(*name, ++number);
    return name;
}

} // namespace Zavrinto::Modules::ListHelper
