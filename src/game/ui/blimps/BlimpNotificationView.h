#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

/// One floating text. BlimpNotificationPresenter keeps a pool of them.
class BlimpNotificationView final : public Engine::Component {
public:
    /// The margins to the screen's edges, in half sizes of the text.
    static constexpr float HorizontalOffsetMultiplier = 1.25f;
    static constexpr float VerticalOffsetMultiplier = 2;

    Engine::Handle<Engine::RectTransform> notificationTransform;
    Engine::Handle<Engine::Text> notificationText;

    /// As near to the point as `root` allows; with `useOffset`, clear of its edges.
    void Show(std::string text, Engine::Vector2 canvasPoint, const Engine::RectTransform& root, bool useOffset);
    void Hide();
    Engine::Color GetNotificationColor() const;
    void SetNotificationColor(Engine::Color color);
};

} // namespace Zavrinto::Game
