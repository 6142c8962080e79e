/*
 * Declares the log tag under which PortalService writes its errors.
 */
#pragma once

#include "zavcore/logger/LogTag.h"

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(PortalLoggerEnum, "Com.Zavrinto.Core.Frontend.Portal.PortalLoggerEnum", Portal_PortalService);

} // namespace Zavrinto::Core
