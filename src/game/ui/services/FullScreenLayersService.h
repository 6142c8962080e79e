#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Owner.h"

namespace Zavrinto::Core {
class IMessageHubService;
class IUiService;
} // namespace Zavrinto::Core

namespace Zavrinto::Game {

/// Hides the city's overlays and panels behind a full-screen popup. The scene's context owns it.
class FullScreenLayersService final : public Engine::Owner, public Engine::IInitializable, public Engine::IDisposable {
public:
    FullScreenLayersService(Core::IMessageHubService& messageHub, Core::IUiService& uiService)
        : _messageHub(messageHub), _uiService(uiService)
    {}

    void Initialize() override;
    void Dispose() override;

private:
    void SetCityLayersVisible(bool visible);

    Core::IMessageHubService& _messageHub;
    Core::IUiService& _uiService;
};

} // namespace Zavrinto::Game
