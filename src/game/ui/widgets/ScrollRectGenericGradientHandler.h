#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class ScrollView;
} // namespace Engine

namespace Zavrinto::Game {

/// Lets the list on its object scroll only where its content is too large, and veils the edges beyond which more lies.
class ScrollRectGenericGradientHandler final : public Engine::Component {
public:
    float scrollGradientFadeDuration = 0.25f;
    /// Each is optional.
    Engine::Handle<Engine::Image> topScrollGradient;
    Engine::Handle<Engine::Image> bottomScrollGradient;
    Engine::Handle<Engine::Image> leftScrollGradient;
    Engine::Handle<Engine::Image> rightScrollGradient;
    float fadeStartThreshold = 2;

protected:
    void Awake() override;

private:
    void OnScrollRectValueChanged(Engine::Vector2 position);
    void AllowScrolling(bool& axisFlag, bool allowed);
    void Fade(Engine::Image* gradient, bool active) const;

    Engine::Handle<Engine::ScrollView> _scrollRect;
};

} // namespace Zavrinto::Game
