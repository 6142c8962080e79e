/*
 * Turns a tap on a structure into a message that carries the property and slot of its view.
 */
#include "game/features/structure/view/StructureTapHandler.h"

#include "engine/ui/events/EventSystem.h"
#include "game/features/input_restriction/IInputRestrictionDataProvider.h"
#include "game/features/structure/StructureMessages.h"
#include "game/features/structure/view/StructureView.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Game {

void StructureTapHandler::Awake()
{
    _structureView = Object().GetComponent<StructureView>();
}

void StructureTapHandler::OnTouchObjectTap()
{
    // A tap is dropped without a message while input is blocked or the event system has an object
    // selected.
    if (DPL::InputRestrictionDataProvider().IsInputBlocked() || Engine::EventSystem::Current().CurrentSelected())
        return;
    messageHubService->Publish(StructureMessages::StructureTappedMessage{.PropertyVO = _structureView->Property(),
                                                                         .Slot = _structureView->Slot()});
}

} // namespace Zavrinto::Game
