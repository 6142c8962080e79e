/*
 * Fills translated texts with their parameters, and keeps a faulty translation from throwing into
 * the code that shows it.
 */
#include "zavcore/localization/ValueFormatters.h"

#include "engine/core/CurrentCulture.h"
#include "engine/core/Log.h"

namespace Zavrinto::Core {

using namespace Engine;

std::string DefaultValueFormatter::FormatValue(std::string_view translatedString,
                                               std::span<const FormatArg> parameters) const
{
    try {
        return FormatList(translatedString, parameters, CurrentCulture());
    } catch (const std::exception&) {
        // The text goes in as an argument, so its own braces are not parsed again.
        Log::Warning(Format("Formatting of {0} did not work.", translatedString));
        return std::string(translatedString);
    }
}

} // namespace Zavrinto::Core
