/*
 * Turns touches on a quarter into hub messages, unless input is blocked at that moment. Down and
 * up messages carry the view itself, while a tap carries the quarter's data. The block is looked
 * up afresh for each touch.
 */
#include "game/features/quarter/view/QuarterTapHandler.h"

#include "engine/ui/events/EventSystem.h"
#include "game/features/city/view/CityInteractionMessages.h"
#include "game/features/input_restriction/IInputRestrictionDataProvider.h"
#include "game/features/quarter/view/QuarterView.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

void QuarterTapHandler::Awake()
{
    // The handler needs a QuarterView on the same object, as a tap reads from it without a check.
    _quarterView = Object().GetComponent<QuarterView>();
}

void QuarterTapHandler::OnTouchObjectDown()
{
    if (!DPL::InputRestrictionDataProvider().IsInputBlocked())
        messageHubService->Publish(CityInteractionMessages::TouchDownQuarterMessage{.QuarterView = _quarterView});
}

void QuarterTapHandler::OnTouchObjectUp()
{
    if (!DPL::InputRestrictionDataProvider().IsInputBlocked())
        messageHubService->Publish(CityInteractionMessages::TouchUpQuarterMessage{.QuarterView = _quarterView});
}

void QuarterTapHandler::OnTouchObjectTap()
{
    // A tap is also dropped while the event system has a selected object.
    if (DPL::InputRestrictionDataProvider().IsInputBlocked() || Engine::EventSystem::Current().CurrentSelected())
        return;
    // QuarterVO is null for a quarter that the player doesn't own, so receivers have to allow for
    // that.
    messageHubService->Publish(CityInteractionMessages::TapQuarterMessage{
        .QuarterVO = _quarterView->QuarterVO(), .QuarterDefinition = _quarterView->QuarterDefinition()});
}

} // namespace Zavrinto::Game
