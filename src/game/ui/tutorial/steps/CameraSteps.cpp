/*
 * Runs the tutorial steps that concern the camera. The three centring steps publish a request for
 * a move and then wait for CameraReachedTarget, without checking which move has ended. The camera
 * input step publishes and ends, while the two zoom steps only let time pass.
 */
#include "game/ui/tutorial/steps/CameraSteps.h"

#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/input_restriction/InputRestrictionMessages.h"
#include "game/shell/DPL.h"
#include "game/world/camera/CityCameraMessages.h"
#include "modules/camera/CameraMessages.h"

namespace Zavrinto::Game {

using namespace Engine;
using CameraReachedTarget = Modules::CameraMessages::CameraReachedTarget;

Routine CenterCameraOnBuildingStep::Run()
{
    messageHubService->Publish(QuarterCameraMessages::CenterBuildingSlotMessage{.BuildingSlot = slot});
    co_yield WaitForMessage<CameraReachedTarget>();
}

Routine CenterCameraOnPropertyStep::Run()
{
    const auto* property = DPL::GameDefinitionDataProvider().Get<PropertyDefinition>(propertyDefinitionId);
    messageHubService->Publish(CityCameraMessages::CenterPropertyMessage{.PropertyDefinition = property});
    co_yield WaitForMessage<CameraReachedTarget>();
}

Routine CenterCameraOnQuarterStep::Run()
{
    const auto* quarter = DPL::GameDefinitionDataProvider().Get<QuarterDefinition>(quarterDefinitionId);
    messageHubService->Publish(QuarterCameraMessages::CenterQuarterMessage{.QuarterDefinition = quarter});
    co_yield WaitForMessage<CameraReachedTarget>();
}

Routine EnableCameraInputStep::Run()
{
    messageHubService->Publish(InputRestrictionMessages::EnableCameraInputMessage{.Enabled = enableInput});
    // Nothing here has to be waited for; with no co_yield in the body, this statement is what
    // makes the function a coroutine.
    co_return;
}

Routine CameraZoomStep::Run()
{
    // The two waits add up: a waitDuration of 2 and a transitionFromDuration of 1.5 hold the
    // tutorial for about 3.5 seconds.
    co_yield WaitForSeconds{waitDuration};
    co_yield WaitForSeconds{transitionFromDuration};
}

Routine TutorialCameraInitStep::Run()
{
    co_yield WaitForSeconds{transitionFromDuration};
}

} // namespace Zavrinto::Game
