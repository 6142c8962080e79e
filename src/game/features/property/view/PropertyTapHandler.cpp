/*
 * Turns a tap on a property's object into a TapPropertyMessage carrying its view, unless input is
 * blocked at that moment.
 */
#include "game/features/property/view/PropertyTapHandler.h"

#include "game/features/city/view/CityInteractionMessages.h"
#include "game/features/input_restriction/IInputRestrictionDataProvider.h"
#include "game/features/property/view/PropertyView.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

void PropertyTapHandler::Awake()
{
    // Looked up once; the PropertyView must sit on the same object.
    _propertyView = Object().GetComponent<PropertyView>();
}

void PropertyTapHandler::OnTouchObjectTap()
{
    if (!DPL::InputRestrictionDataProvider().IsInputBlocked())
        messageHubService->Publish(CityInteractionMessages::TapPropertyMessage{.PropertyView = _propertyView});
}

} // namespace Zavrinto::Game
