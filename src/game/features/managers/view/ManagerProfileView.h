#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/design/DesignFwd.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;
class UiConfigurationFactory;

/// A manager's portrait on the colour of its rarity, with the building that it runs.
class ManagerProfileView final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> portrait;
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Image> buildingIcon;
    /// Optional.
    Engine::Handle<Engine::Text> nameText;

    void SetData(Engine::SpritePtr portraitSprite, Engine::SpritePtr buildingSprite, const ManagerDefinition& manager);
    /// With the manager's own portrait and building.
    void SetData(const ManagerDefinition& manager);
    /// A locked manager is a silhouette.
    void SetLocked(bool isLocked);

private:
    Engine::Inject<IconFactory> _iconFactory;
    Engine::Inject<UiConfigurationFactory> _uiConfigurationFactory;
};

} // namespace Zavrinto::Game
