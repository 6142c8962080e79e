#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;
class UiConfigurationFactory;
struct ResourceVO;

/// The cards that the player has and needs, on the upgrade button.
class ManagerUpgradeButtonCardView final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> cardAmountText;
    Engine::Handle<Engine::Image> resourceImage;

    void UpdateView(const ResourceVO& cost, const ResourceVO& owned);

private:
    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<UiConfigurationFactory> _uiConfigurationFactory;
};

} // namespace Zavrinto::Game
