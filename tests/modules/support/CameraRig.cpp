/*
 * Builds a ground and a camera rig beneath the given root and returns the rig's controller, which
 * the scene object owns. The rig is inactive while it is put together and is switched on last, so
 * the controller becomes active with its camera, anchor and settings in place.
 */
#include "tests/modules/support/CameraRig.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "modules/camera/CameraController.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto::Modules;

CameraController& BuildCameraRig(SceneObject& root)
{
    // One unit thick and centred half a unit down, so the top face lies at height 0.
    root.CreateChild("Ground").AddComponent<BoxCollider>(Vector3(0, -0.5f, 0), Vector3(2000, 1, 2000));

    SceneObject& rig = root.CreateChild("CameraRig");
    rig.SetActive(false);
    SceneObject& anchor = rig.CreateChild("Anchor");
    anchor.SetRotation(Euler(35, -45, 0));
    auto& camera = anchor.CreateChild("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    // The offset is local and turns with the anchor, so the camera backs away along its tilted
    // line of sight.
    camera.Object().SetLocalPosition({0, 0, -200});

    auto& controller = rig.AddComponent<CameraController>();
    controller.gameCamera = &camera;
    controller.cullingCameras = {&camera};
    controller.controllerConfig.CameraAnchor = &anchor;
    *controller.cameraZoomConfig = {.WheelSensitivity = -0.1f,
                                    .PinchSensitivity = 1,
                                    .CameraForwardMax = anchor.Forward(),
                                    .CameraForwardMin = anchor.Forward()};
    controller.cameraDraggingConfig = {.DampeningInertia = 20, .InertiaTimeWindow = 0.1f, .InertiaPower = 1};
    rig.SetActive(true);
    return controller;
}

} // namespace Testing
