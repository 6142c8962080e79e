#pragma once

#include "engine/animation/Tween.h"
#include "engine/container/Inject.h"
#include "engine/math/Geometry.h"
#include "game/features/city/CityOverlayUiData.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Core {
class IMessageHubService;
}

namespace Zavrinto::Game {

class DefaultProgressBar;

/// A panel that counts the player's structures, and slides in while the camera looks at the properties.
class StructuresOverviewPresenter final : public Core::TypedUiPresenter<StructuresOverviewUiData> {
public:
    Engine::Handle<DefaultProgressBar> progressBar;
    Engine::Handle<Engine::RectTransform> overviewContainer;
    float animationDuration = 0;
    float xPositionVisible = -10;
    float xPositionHidden = 400;
    /// On the ground: world x by world z.
    Engine::Rect visibleArea;

private:
    enum class VisibilityState { Unknown, Visible, Hidden };

    void OnOpening() override;
    void OnSetInitialData() override;
    void OnClosed() override;
    void Update() override { UpdateVisibility(); }

    void UpdateNumbers();
    void UpdateVisibility();
    void HideWithoutCamera();
    void Place(bool isInView);
    void Slide(bool isInView);

    Engine::Inject<Core::IMessageHubService> _messageHubService;
    /// From the data record, until the panel closes.
    Engine::Handle<Modules::CameraController> _cameraController;
    VisibilityState _visibilityState = VisibilityState::Unknown;
    Engine::Tween _slide;
};

} // namespace Zavrinto::Game
