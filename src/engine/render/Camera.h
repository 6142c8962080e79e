#pragma once

#include "engine/math/Color.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class ShadowMap;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// Looks along its object's z axis, whatever its scale. While enabled it draws every frame, to the screen or to its
/// target. Viewport points run from 0 to 1 and screen points over the target's pixels, both from the lower left; their
/// z is the distance in front of the camera.
class Camera final : public Component {
public:
    bool orthographic = false;
    /// Half of the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    std::uint32_t cullingMask = Layers::Everything;
    /// Cameras draw from the lowest depth to the highest. The UI's is 0, so a world camera's is below that.
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Colors::Black;
    /// Null for the screen.
    RenderTexturePtr targetTexture;
    /// Smooths edges where Graphics::Settings allow it; only for a camera that clears to a solid colour.
    bool antiAliasing = true;
    /// Whether Main may answer with this one.
    bool isMain = false;

    /// The first enabled camera that is marked as main; null when there is none.
    static Camera* Main();

    Vector2 PixelSize() const;
    float Aspect() const;
    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    Frustum GetFrustum() const;
    bool SeesLayer(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector2 ViewportToScreenPoint(Vector2 viewport) const { return viewport * PixelSize(); }
    Vector2 ScreenToViewportPoint(Vector2 screen) const { return screen / PixelSize(); }
    /// Starts on the near plane and has length 1.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    /// Draws once, now, also while disabled.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraPass;

    /// Half of what is seen at this distance.
    Vector2 HalfExtents(float distance) const;

    std::shared_ptr<ShadowMap> _shadowMap;
};

} // namespace Engine
