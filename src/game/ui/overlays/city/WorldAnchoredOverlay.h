#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Zavrinto::Modules {
class CameraController;
}

namespace Zavrinto::Game {

/// Where an overlay belongs in the world, and how that comes to the screen.
struct OverlayAnchor {
    Engine::Vector3 WorldPosition{0, 0, 0};
    /// Fills the screen, and is the overlay's parent.
    Engine::Handle<Engine::RectTransform> Canvas;
    Engine::Handle<Modules::CameraController> CameraController;
};

/// A step along the ground, away from the city's camera: up on the screen.
Engine::Vector3 IsoForward(float distance);

/// A piece of UI that floats over a point of the city map. Its presenter moves it every frame.
class WorldAnchoredOverlay : public Engine::Component {
public:
    /// Without a camera it stays where it is.
    void UpdateViewPosition();

protected:
    void SetAnchor(OverlayAnchor anchor) { _anchor = std::move(anchor); }

private:
    OverlayAnchor _anchor;
};

} // namespace Zavrinto::Game
