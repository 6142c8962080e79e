#pragma once

#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

/// Tells a scene's chart when the first full-screen view opens, and when the last one closes. The chart owns it.
class FullScreenViewCounter final : public Engine::Owner {
public:
    void Start(Core::IUiService& uiService, Engine::Callback<> onFirstOpened, Engine::Callback<> onLastClosed);
    /// For good.
    void Stop() { EndLifetime(); }

private:
    void UiOpened(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);
    void UiClosed(const Core::IUiDefinition& view, const Core::UiLayerDefinition& layer);

    Engine::Callback<> _onFirstOpened;
    Engine::Callback<> _onLastClosed;
    int _openFullscreenUiCount = 0;
};

} // namespace Zavrinto::Game
