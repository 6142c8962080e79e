#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/design/DesignFwd.h"

#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class IconFactory;
class ToggleButton;

/// A tile for one kind of quarter, with how many of them are built. Each list has an entry per look of the toggle.
class QuarterCategoryView final : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::Image>> categoryImage;
    std::vector<Engine::Handle<Engine::Text>> buildingCount;
    std::vector<Engine::Handle<Engine::SceneObject>> buildingCountContainer;
    std::vector<Engine::Handle<Engine::Text>> categoryLabel;
    Engine::Handle<Engine::SceneObject> lockedLayer;
    Engine::Handle<ToggleButton> toggleButton;

    void SetData(bool isLocked, int currentCount, int maxCount, QuarterCategoryEnumDTO category);

private:
    Engine::Inject<IconFactory> _iconFactory;
};

} // namespace Zavrinto::Game
