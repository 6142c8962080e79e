/*
 * Builds a table from message descriptor to handler and looks up each incoming message in it. Init
 * must run before Handle can find a handler.
 */
#include "game/network/handlers/ProtoHandlerService.h"

namespace Zavrinto::Game {

void ProtoHandlerService::Init(const std::vector<IProtoHandler*>& handlers)
{
    for (IProtoHandler* handler : handlers)
        _handlers[&handler->MessageType()] = handler;
}

void ProtoHandlerService::Handle(const Wire::Message* message)
{
    if (!message)
        return;

    if (const auto found = _handlers.find(message->GetDescriptor()); found != _handlers.end())
        found->second->Handle(*message);
}

} // namespace Zavrinto::Game
