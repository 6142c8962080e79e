#pragma once

#include "engine/container/Inject.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Text;
}

namespace Zavrinto::Core {
class IPortalService;
}

namespace Zavrinto::Modules {
class IApplicationService;
}

namespace Zavrinto::Game {

struct DotEnvConfig;

/// What the player sees during the boot. It names the player and the version, for support requests.
class GameLoadingScreenPresenter final : public Core::UiPresenter {
public:
    Engine::Handle<Engine::SceneObject> loadingIndicator;
    Engine::Handle<Engine::Text> versionText;

private:
    void OnOpened() override;
    void Update() override;

    /// Empty without a stored account.
    std::string PlayerLine() const;

    Engine::Inject<Modules::IApplicationService> _applicationService;
    Engine::Inject<Core::IPortalService> _portalService;
    Engine::Inject<DotEnvConfig> _dotEnvConfig;
    float _shownSeconds = 0;
};

} // namespace Zavrinto::Game
