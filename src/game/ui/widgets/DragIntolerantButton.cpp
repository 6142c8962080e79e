/*
 * A press clears the drag mark, a drag sets it, and a click passes only without the mark and
 * within the tap duration.
 */
#include "game/ui/widgets/DragIntolerantButton.h"

namespace Zavrinto::Game {

void DragIntolerantButton::OnPointerDown(Engine::PointerEventData& event)
{
    DefaultButton::OnPointerDown(event);
    _isDragged = false;
}

void DragIntolerantButton::OnPointerClick(Engine::PointerEventData& event)
{
    if (_isDragged || !IsTapDurationWithinAllowedBounds())
        return;
    DefaultButton::OnPointerClick(event);
    OnTapAction.Emit();
}

} // namespace Zavrinto::Game
