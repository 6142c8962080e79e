/*
 * Declares the tag under which the chat's errors are logged.
 */
#pragma once

#include "zavcore/logger/LogTag.h"

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(CoreChatLoggerEnum, "Com.Zavrinto.Core.Frontend.Logger.CoreChatLoggerEnum", CoreChat_Chat);

} // namespace Zavrinto::Core
