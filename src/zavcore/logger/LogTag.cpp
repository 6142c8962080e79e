/*
 * Keeps a list of the tag enumerations' descriptions, which enter themselves when constructed, so
 * that one can be found by its dotted name.
 */
#include "zavcore/logger/LogTag.h"

#include <algorithm>

namespace Zavrinto::Core {

namespace {

/// Filled before main starts, and constant from then on.
std::vector<const LoggerTag*>& DeclaredEnumerations()
{
    // Built on first use, because descriptions in different translation units are constructed in
    // no fixed order.
    static std::vector<const LoggerTag*> enumerations;
    return enumerations;
}

} // namespace

LoggerTag::LoggerTag(std::string_view fullName, std::vector<std::string> valueNames)
    : _fullName(fullName), _valueNames(std::move(valueNames))
{
    DeclaredEnumerations().push_back(this);
}

const LoggerTag* LoggerTag::Find(std::string_view fullName)
{
    const auto found = std::ranges::find(DeclaredEnumerations(), fullName, &LoggerTag::FullName);
    return found == DeclaredEnumerations().end() ? nullptr : *found;
}

} // namespace Zavrinto::Core
