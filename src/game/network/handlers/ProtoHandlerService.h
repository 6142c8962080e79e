#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/network/handlers/IProtoHandler.h"

#include <unordered_map>

namespace Zavrinto::Game {

/// Gives each server message to the handler of its type, at once. The main context owns it.
class ProtoHandlerService final : public Engine::IInitializable {
public:
    /// Registers the bound handlers.
    void Initialize() override { Init(_boundHandlers.Get()); }
    /// Of two handlers for one type the later stays.
    void Init(const std::vector<IProtoHandler*>& handlers);
    /// Ignores null, and a type without a handler. What a handler throws comes out here.
    void Handle(const Wire::Message* message);

private:
    Engine::InjectAll<IProtoHandler> _boundHandlers;
    std::unordered_map<const Wire::MessageType*, IProtoHandler*> _handlers;
};

} // namespace Zavrinto::Game
