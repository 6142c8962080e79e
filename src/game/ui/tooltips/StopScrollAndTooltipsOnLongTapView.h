#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Graphic;
class ScrollView;
} // namespace Engine

namespace Zavrinto::Game {

/// Settles what a press on the list on its object is for: held still it stops the list, so that tooltips can be
/// browsed, and moved early it scrolls without any.
class StopScrollAndTooltipsOnLongTapView final : public Engine::Component {
public:
    /// The list's touch surface.
    Engine::Handle<Engine::Graphic> targetImage;
    float timeUntilDisableScrolling = 1;
    /// In pixels.
    float distanceUntilScrollingIsNotDisabledAnymore = 20;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Press {
        Engine::Vector2 StartPosition;
        double StartTime = 0;
        bool WasOverScrollThreshold = false;
    };

    void Release();
    void Follow(Engine::Vector2 position);

    Engine::Handle<Engine::ScrollView> _scrollRect;
    std::optional<Press> _press;
};

} // namespace Zavrinto::Game
