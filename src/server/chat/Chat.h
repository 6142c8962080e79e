#pragma once

namespace Zavrinto::Server {

class SocketServer;

/// Adds the chat to the socket.
void InstallChat(SocketServer& sockets);

} // namespace Zavrinto::Server
