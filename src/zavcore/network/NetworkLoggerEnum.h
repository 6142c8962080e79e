/*
 * Declares, through one macro, the log tags that tell the parts of the network code apart.
 */
#pragma once

#include "zavcore/logger/LogTag.h"

namespace Zavrinto::Core {

ZAVCORE_LOGGER_TAGS(NetworkLoggerEnum, "Com.Zavrinto.Core.Frontend.Network.NetworkLoggerEnum", Network_Http,
                    Network_WebsocketClient, Network_NetWebsocket, Network_CoreSocketStomp, Network_SocketStomp,
                    Network_SocketStompPromises);

} // namespace Zavrinto::Core
