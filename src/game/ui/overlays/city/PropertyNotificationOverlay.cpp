/*
 * Guides the player to an empty structure slot that can be built now. Resource, structure,
 * property and camera mode messages make UpdateView search for a slot and keep it in
 * _currentlyTargetingStructure, which also switches the container on or off. Update does no
 * searching: each frame it measures the way from the button to the kept slot, then turns the arrow
 * and sets the fade from it. A tap publishes a request to center the camera on the slot's
 * property.
 */
#include "game/ui/overlays/city/PropertyNotificationOverlay.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/view/CityPropertyPresenter.h"
#include "game/features/property/PropertyMessages.h"
#include "game/features/property/PropertyVO.h"
#include "game/features/resources/ResourceMessages.h"
#include "game/features/structure/IStructureDataProvider.h"
#include "game/features/structure/StructureMessages.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/world/camera/CityCameraMessages.h"
#include "modules/camera/CameraController.h"
#include "modules/camera/CameraExtensions.h"

#include <cmath>

namespace Zavrinto::Game {

using namespace Engine;

namespace {

// Returns the first match in the order of the city's properties and their slots, not the cheapest
// or nearest. Null means that there is no selected city, that city mode is off, or that no empty
// slot passes CanUpgradeStructure.
const StructureSlotDefinition* FindAffordableSlot()
{
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    if (!city || !DPL::CitiesDataProvider().IsInCityMode())
        return nullptr;

    const IStructureDataProvider& structures = DPL::StructureDataProvider();
    for (const auto& [id, property] : city->Properties) {
        for (const StructureSlotDefinition* slot : property->PropertyDefinition->Structures) {
            if (!structures.HasStructure(*property, slot->StructureSlot) &&
                structures.CanUpgradeStructure(*property, *slot))
                return slot;
        }
    }
    return nullptr;
}

} // namespace

void PropertyNotificationOverlay::OnLoaded()
{
    // While it fades in, its button is not yet there for the player, and a tap goes on to the city.
    canvasGroup->SetHitOnlyWhenOpaque(true);
    gotoPlayersHomeButton->OnPointerClickAction.Add(this, &PropertyNotificationOverlay::OnGoToPlayersHomeButtonClicked);
}

void PropertyNotificationOverlay::OnOpening()
{
    UiPresenterKestro::OnOpening();

    constexpr auto Refresh = &PropertyNotificationOverlay::UpdateView;
    Subscribe<ResourceMessages::ResourceUpdatedMessage>(this, Refresh);
    Subscribe<StructureMessages::StructureUpdatedMessage>(this, Refresh);
    Subscribe<PropertyMessages::PropertyUpdatedMessage>(this, Refresh);
    Subscribe<CityCameraMessages::CameraModeSwitched>(this, Refresh);
    // No message need come after opening, so the first search is made here.
    UpdateView();
}

void PropertyNotificationOverlay::UpdateView()
{
    _currentlyTargetingStructure = FindAffordableSlot();
    activateContainer->SetActive(_currentlyTargetingStructure != nullptr);
}

void PropertyNotificationOverlay::Update()
{
    // The city's camera goes with its scene, and may be gone before this view closes.
    const bool hasMap = HasUiData() && UiData().CameraController && UiData().CameraController->gameCamera &&
                        UiData().CityPropertyPresenter;
    if (!_currentlyTargetingStructure || !hasMap || !DPL::CitiesDataProvider().IsInCityMode())
        return;

    const Vector2 way = FromButtonToTarget();
    // The arrow points up at zero degrees and positive angles turn it counterclockwise, hence the
    // swapped arguments and the minus. A target straight up, (0, 1), gives 0; one to the right,
    // (1, 0), gives -90; one to the left, (-1, 0), gives 90.
    rotationArrow->Object().SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(-way.x, way.y))));

    const float distance = glm::length(way);
    const bool isAway = distance > zeroAlphaDistance;
    // With the defaults of 100 and 500, a distance of 350 gives (350 - 100) / 500 = 0.5, and 600
    // gives 1. fullAlphaDistance is a divisor and must not be zero.
    canvasGroup->SetAlpha((distance - zeroAlphaDistance) / fullAlphaDistance);
    canvasGroup->SetBlocksRaycasts(isAway);
    gotoPlayersHomeButton->SetInteractable(isAway, true);
}

// Both ends are brought into the local space of canvasCalculationTransform before they are
// subtracted, so the length is in canvas units. There are no checks here: Update has already made
// sure of the target, the camera and the map.
Vector2 PropertyNotificationOverlay::FromButtonToTarget() const
{
    const StructureSlotDefinition& slot = *_currentlyTargetingStructure;
    const Vector3 inWorld = UiData().CityPropertyPresenter->GetStructureSlotPosition(
        *slot.PropertyDefinition, slot.StructureSlot, CityGroupCell::Orientation::Center);
    const Vector2 target = Modules::CameraExtensions::FromWorldToCanvasPoint(*UiData().CameraController->gameCamera,
                                                                             inWorld, *canvasCalculationTransform);

    SceneObject& button = gotoPlayersHomeButton->Object();
    // The center of the rectangle is used rather than the object's origin, so the button's pivot
    // does not shift the measured distance.
    const Vector3 buttonCenter = button.TransformPoint(Vector3(RectTransform::Of(button).GetRect().Center(), 0));
    return target - Vector2(canvasCalculationTransform->Object().InverseTransformPoint(buttonCenter));
}

void PropertyNotificationOverlay::OnGoToPlayersHomeButtonClicked()
{
    if (!_currentlyTargetingStructure)
        return;

    messageHubService->Publish(CityCameraMessages::CenterPropertyMessage{
        .PropertyDefinition = _currentlyTargetingStructure->PropertyDefinition, .Instant = false});
}

} // namespace Zavrinto::Game
