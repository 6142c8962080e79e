#pragma once

#include "engine/math/Geometry.h"
#include "game/design/DesignFwd.h"
#include "game/features/city/CityOverlayUiData.h"
#include "game/integration/ui/UiPresenterKestro.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Zavrinto::Game {

class DefaultButton;

/// A button with an arrow that points to the next structure the player can pay for, and takes the camera there.
/// It fades in as its target moves away, and takes taps only once it is fully shown.
class PropertyNotificationOverlay final : public UiPresenterKestro<PropertyNotificationOverlayUiData> {
public:
    /// Fills the screen.
    Engine::Handle<Engine::RectTransform> canvasCalculationTransform;
    /// Points up while it is not turned.
    Engine::Handle<Engine::RectTransform> rotationArrow;
    Engine::Handle<DefaultButton> gotoPlayersHomeButton;
    Engine::Handle<Engine::SceneObject> activateContainer;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    /// In canvas units: it is gone this near to its target, and fades in over `fullAlphaDistance` beyond.
    float zeroAlphaDistance = 100;
    float fullAlphaDistance = 500;

private:
    void OnLoaded() override;
    void OnOpening() override;
    void Update() override;

    void UpdateView();
    Engine::Vector2 FromButtonToTarget() const;
    void OnGoToPlayersHomeButtonClicked();

    const StructureSlotDefinition* _currentlyTargetingStructure = nullptr;
};

} // namespace Zavrinto::Game
