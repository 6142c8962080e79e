#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/design/DesignFwd.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;

/// What a manager improves, by how much, and by how much at the next level.
class ManagerBuffView final : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> container;
    Engine::Handle<Engine::Image> buffTypeImage;
    Engine::Handle<Engine::Text> currentMultiplier;
    /// Needed only where a next value is shown.
    Engine::Handle<Engine::Text> upgradeMultiplierText;

    /// Without a next value that label stays as it is.
    void SetData(BuffTypesEnum type, int current, std::optional<int> next = {});
    void SetVisibility(bool visible);

private:
    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
