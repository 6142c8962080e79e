#pragma once

#include "zavcore/logger/LogTag.h"

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(UiServiceLoggerTags, "Com.Zavrinto.Core.Frontend.Logger.UiServiceLoggerTags", UiService);

} // namespace Zavrinto::Core
