#pragma once

#include "engine/container/Inject.h"
#include "zavcore/ui/UiPresenter.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class UiClickArea;

/// Covers the screen, and blocks input, while city and quarter change places. Its template needs a close animation
/// that ends in a later frame: the loading states listen for the end only after they have closed it.
class SwitchStateLoadingScreenPresenter final : public Core::UiPresenter {
public:
    Engine::Handle<UiClickArea> uiClickArea;

    /// For the template's open animation to call.
    void OnSwitchSceneFadeInFullyOpaque();

private:
    void OnOpening() override;
    void OnClosed() override;

    void BlockInput(bool block);

    Engine::Inject<Core::IMessageHubService> _messageHubService;
};

} // namespace Zavrinto::Game
