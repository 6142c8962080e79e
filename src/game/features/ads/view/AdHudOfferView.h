#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace Zavrinto::Game {

class DefaultButton;

/// A button of the HUD that offers one ad. AdHudOfferMediator decides when it is shown and what a press does.
class AdHudOfferView final : public Engine::Component {
public:
    Engine::Handle<DefaultButton> button;
    std::string adDefinitionId;

    Engine::Signal<> Pressed;

    const std::string& ADDefinitionId() const { return adDefinitionId; }
    void SetVisibility(bool isVisible);

private:
    void Awake() override;
};

} // namespace Zavrinto::Game
