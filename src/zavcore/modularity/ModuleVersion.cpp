/*
 * Converts between a version text and its four parts. The parsing constructor splits at the dash
 * and then at the dots, checks the shape, and converts part by part, so a failure is reported with
 * the message of the first bad part. ToString writes the same shape back.
 */
#include "zavcore/modularity/ModuleVersion.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "zavcore/modularity/ModularityException.h"

#include <fmt/format.h>

namespace Zavrinto::Core {

using namespace Engine;

namespace {

int ParseNumber(std::string_view piece, std::string_view failure, std::string_view fileName)
{
    // Trimming first lets spaces stand around a number, as in "Gen5-2. 3.1".
    const auto number = Strings::ParseNumber<int>(Strings::Trim(piece));
    if (!number)
        throw ModularityException(failure, {fileName});
    return *number;
}

// Tries the enumerator's name first, then a number counted from 0, so both "Gen5" and "4" give
// Gen5.
ModularityVersion ParseGeneration(std::string_view piece, std::string_view fileName)
{
    if (const auto named = ParseEnum<ModularityVersion>(Strings::Trim(piece)))
        return *named;
    return ModularityVersion(ParseNumber(piece, ModularityException::ModuleVersionCanNotParseModularity, fileName));
}

} // namespace

ModuleVersion::ModuleVersion(ModularityVersion modularity, int major, int minor, int fixes)
    : Modularity(modularity), Major(major), Minor(minor), Fixes(fixes)
{}

ModuleVersion::ModuleVersion(std::string_view text, std::string_view fileName)
{
    const auto pieces = Strings::Split(text, '-');
    // "Gen5-2.3.1" gives the numbers 2, 3 and 1. "Gen5" alone has no second piece to read and
    // gives an empty list, which the next check rejects just as it does "Gen5-2.3". Pieces after a
    // second dash are ignored.
    const auto numbers = pieces.size() < 2 ? std::vector<std::string>() : Strings::Split(pieces[1], '.');
    if (numbers.size() != 3)
        throw ModularityException(ModularityException::ModuleVersionCanNotBeParsed, {fileName});

    Modularity = ParseGeneration(pieces[0], fileName);
    Major = ParseNumber(numbers[0], ModularityException::ModuleVersionCanNotParseMajor, fileName);
    Minor = ParseNumber(numbers[1], ModularityException::ModuleVersionCanNotParseMinor, fileName);
    Fixes = ParseNumber(numbers[2], ModularityException::ModuleVersionCanNotParseFixes, fileName);
}

std::string ModuleVersion::ToString() const
{
    return fmt::format("{}-{}.{}.{}", EnumName(Modularity), Major, Minor, Fixes);
}

} // namespace Zavrinto::Core
