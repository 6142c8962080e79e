#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Template.h"
#include "game/ui/blimps/BlimpNotificationMessage.h"
#include "zavcore/ui/UiPresenter.h"

#include <queue>

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class BlimpNotificationView;
class WorldCameraModel;

/// Shows each BlimpNotificationMessage as a text that rises and fades, unless its pool is empty or it repeats the last.
class BlimpNotificationPresenter final : public Core::UiPresenter {
public:
    Engine::Template templateBlimpNotificationView;
    Engine::Handle<Engine::SceneObject> blimpNotificationContent;
    int maxQueuedBlimpNotifications = 0;
    /// How far a text rises, and for how long.
    float blimpNotificationMovementEndValue = 0;
    float blimpNotificationEffectDuration = 0;
    float blimpNotificationAlphaDuration = 0;
    float blimpNotificationAlphaDelay = 0;
    /// Nearer than this, the same text is a repeat.
    float blimpNotificationSpawnOffset = 0;

private:
    struct Shown {
        std::string Text;
        Engine::Vector2 CanvasPoint;
    };

    void OnLoaded() override;
    void OnOpened() override;
    void OnClosed() override;

    void OnBlimpNotificationMessage(const BlimpNotificationMessage& message);
    Engine::Vector2 CanvasPointOf(const std::optional<BlimpNotificationPosition>& position) const;
    bool IsRepeat(const std::string& text, Engine::Vector2 canvasPoint) const;
    void PlayEffect(BlimpNotificationView& view);
    void Enqueue(BlimpNotificationView& view);

    Engine::Inject<WorldCameraModel> _worldCameraModel;
    Engine::Inject<Core::IMessageHubService> _messageHubService;
    std::queue<Engine::Handle<BlimpNotificationView>> _blimpNotificationViewsPool;
    Engine::Handle<Engine::RectTransform> _rootCanvasRectTransform;
    /// Forgotten whenever a view returns to the pool.
    std::optional<Shown> _previous;
};

} // namespace Zavrinto::Game
