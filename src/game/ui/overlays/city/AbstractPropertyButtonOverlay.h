#pragma once

#include "engine/container/Inject.h"
#include "game/ui/overlays/city/WorldAnchoredOverlay.h"

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

/// A button over a property. While it is active, it follows the player's resources.
class AbstractPropertyButtonOverlay : public WorldAnchoredOverlay {
protected:
    void Show(OverlayAnchor anchor);
    virtual void UpdateBuyPropertyButton() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Inject<Core::IMessageHubService> _messageHubService;
};

} // namespace Zavrinto::Game
