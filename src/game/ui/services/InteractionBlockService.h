#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/routines/Routine.h"

namespace Zavrinto::Core {
class ICoroutineService;
class IMessageHubService;
class IUiDefinition;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

struct ShowInteractionBlockerMessage;

/// Keeps the spinner, or the invisible blocker, open while any request for it is outstanding.
/// The scene's context owns it.
class InteractionBlockService final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    InteractionBlockService(Core::IMessageHubService& messageHub, Core::IUiService& uiService,
                            Core::ICoroutineService& coroutineService);

    void Initialize() override;
    void Dispose() override;

private:
    Engine::Routine Preload();
    void OnInteractionBlockMessage(const ShowInteractionBlockerMessage& message);
    void Handle(bool show, const Core::IUiDefinition& blocker, int& count);

    Core::IMessageHubService& _messageHub;
    Core::IUiService& _uiService;
    Core::ICoroutineService& _coroutineService;
    int _loadingInteractionBlockCount = 0;
    int _invisibleInteractionBlockCount = 0;
};

} // namespace Zavrinto::Game
