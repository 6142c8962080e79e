#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/resources/ITraitHandler.h"
#include "game/features/resources/ResourceMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <map>

namespace Zavrinto::Game {

/// Hands each changed resource to the handlers of its definition's traits, inside the resource message.
class TraitService final : public Engine::Owner, public Engine::IInitializable {
public:
    explicit TraitService(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    void Initialize() override;

private:
    void OnResourceUpdated(const ResourceMessages::ResourceUpdatedMessage& message);

    Core::IMessageHubService& _messageHubService;
    Engine::InjectAll<ITraitHandler> _traitHandlers;
    std::map<std::type_index, std::vector<ITraitHandler*>> _traitHandlerDictionary;
};

} // namespace Zavrinto::Game
