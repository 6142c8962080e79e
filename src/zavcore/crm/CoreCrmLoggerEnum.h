/*
 * Declares the log tag for the campaign code's problems.
 */
#pragma once

#include "zavcore/logger/LogTag.h"

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(CoreCrmLoggerEnum, "Com.Zavrinto.Core.Frontend.Logger.CoreCrmLoggerEnum", Crm_Service);

} // namespace Zavrinto::Core
