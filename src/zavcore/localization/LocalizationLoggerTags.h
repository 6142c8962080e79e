/*
 * Declares the logger tags for the localization service, component and loader under one name.
 */
#pragma once

#include "zavcore/logger/LogTag.h"

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(LocalizationLoggerTags, "Com.Zavrinto.Core.Frontend.Logger.LocalizationLoggerTags",
                    Localization_Service, Localization_Component, Localization_Loader);

} // namespace Zavrinto::Core
