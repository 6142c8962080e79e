#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine

namespace Zavrinto::Game {

class LootFeedbackResource;
class ResourceIconWidget;
struct ResourceVO;

/// An icon with an amount, which LootFeedbackPresenter takes from the pool and sends flying.
class LootFeedbackFlyItemView final : public Engine::Component {
public:
    Engine::Handle<Engine::Text> amountText;
    Engine::Handle<ResourceIconWidget> resourceIconWidget;
    Engine::Handle<Engine::RectTransform> iconWidgetTransform;
    /// Switched on as it appears, while it flies, and when it has arrived.
    Engine::Handle<Engine::SceneObject> startEffect;
    Engine::Handle<Engine::SceneObject> particleTrail;
    Engine::Handle<Engine::SceneObject> endEffect;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;

    /// The icon's size as it was authored.
    Engine::Vector2 DefaultSizeDelta() const { return _defaultSizeDelta; }

    /// Both throw for a resource without a definition.
    void Show(const LootFeedbackResource& payload);
    void Show(std::string text, const ResourceVO& resource);
    void Hide();
    void SetTextColor(Engine::Color color);

private:
    void Awake() override;
    void ShowText(std::string text);

    Engine::Vector2 _defaultSizeDelta{0, 0};
};

} // namespace Zavrinto::Game
