#pragma once

#include "engine/core/Callback.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Camera;
}

namespace Zavrinto::Game {

/// On a previewed object: from where a stage looks at it.
class ObjectPreviewCameraSettings final : public Engine::Component {
public:
    Engine::Vector3 lookAtPosition{0, 2, 0};
    Engine::Vector3 euler{40, -30, 0};
    float distance = 10;
    float fov = 45;

    Engine::Vector3 GetCameraPosition() const
    {
        return lookAtPosition - Engine::Euler(euler) * Engine::Axis::Forward * distance;
    }
    void Apply(Engine::Camera& camera) const;
};

/// The parent of every stage and idle graphic.
class ObjectPreviewRendererRoot final : public Engine::Component {};

/// A stage far from the world, whose camera keeps drawing one object into a target for the UI.
class ObjectPreviewRenderer : public Engine::Component {
public:
    Engine::Handle<Engine::Camera> objectPreviewCamera;
    Engine::Handle<Engine::SceneObject> renderObject;
    Engine::Vector2 resolution{256, 256};
    /// A caller's size; zero for none.
    Engine::Vector2 resolutionOverride{0, 0};
    int cameraSetupIterations = 5;

    /// A place where no other stage has stood, so that stages never see each other.
    static Engine::Vector3 AcquireObjectPreviewPosition();

    const Engine::RenderTexturePtr& RenderTexture() const { return _renderTexture; }
    Engine::Vector2 Resolution() const { return resolutionOverride.x > 0 ? resolutionOverride : resolution; }

    /// Without an object, changes nothing and answers null.
    Engine::RenderTexturePtr SetupObjectPreview(Engine::SceneObject* object, Engine::Vector2 size,
                                                const Engine::Callback<>& onLoaded = {});
    /// Calls back only when the object has camera settings.
    void SetupView(const Engine::Callback<>& onLoaded = {});
    virtual void ResetToDefaults() {}

protected:
    virtual void OnMovedCameraToMatchBounds(const Engine::Bounds& /*bounds*/) {}

private:
    void OnEnable() override;
    void Start() override { Object().SetParent(&_root->Object(), Engine::Keep::WorldPose); }

    Engine::Inject<ObjectPreviewRendererRoot> _root;
    Engine::RenderTexturePtr _renderTexture;
};

/// A stage with a ground plane that grows with the quarter on it.
class QuarterPreviewRenderer final : public ObjectPreviewRenderer {
public:
    Engine::Handle<Engine::SceneObject> groundObject;
    float groundObjectCameraDistanceScaleFactor = 0;

    void SetQuarterGroundScale(float factor);
    void SetQuarterGroundVisibility(bool visible);
    void ResetToDefaults() override;

private:
    void Awake() override { _defaultGroundObjectCameraDistanceScaleFactor = groundObjectCameraDistanceScaleFactor; }
    void OnMovedCameraToMatchBounds(const Engine::Bounds& bounds) override;

    float _defaultGroundObjectCameraDistanceScaleFactor = 0;
};

} // namespace Zavrinto::Game
