/*
 * Declares the logger's own two tag enumerations, each with one value and a dotted name.
 */
#pragma once

#include "zavcore/logger/LogTag.h"

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(CoreLoggerTags, "Com.Zavrinto.Core.Frontend.Logger.CoreLoggerTags", CoreLogger_Native);
ZAVCORE_LOGGER_TAGS(EngineRedirectCategory, "Com.Zavrinto.Core.Frontend.Logger.EngineRedirectCategory", Engine_Debug);

} // namespace Zavrinto::Core
