#include "server/chat/Chat.h"

#include "server/Backend.h"
#include "zavcore/chat/ChatConstants.h"
#include "zavcore/json/Json.h"

#include <nlohmann/json.hpp>

namespace Zavrinto::Server {

using namespace Core;

namespace {

/// The client counts its socket as connected only once it has this, even without any channel.
void Greet(SocketCall& call)
{
    Json::Node body;
    body["userMetadata"]["public_name"] = call.Server.Accounts.Get(call.AccountId).Name;
    body["channels"] = Json::Node::object();
    call.Replies.push_back(
        SocketServer::Message(ChatConstants::PLUGIN_CHAT, ChatConstants::METHOD_CONNECTED, Json::ToText(body)));
}

} // namespace

void InstallChat(SocketServer& sockets)
{
    sockets.AddGreeting(&Greet);
}

} // namespace Zavrinto::Server
