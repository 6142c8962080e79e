/*
 * Closes the nearest presenter above on a click; during a transition, or without a presenter, the
 * click does nothing.
 */
#include "game/ui/widgets/CloseUiOnTapBackground.h"

#include "engine/scene/SceneObject.h"
#include "zavcore/ui/UiPresenter.h"

namespace Zavrinto::Game {

void CloseUiOnTapBackground::OnPointerClick(Engine::PointerEventData& /*event*/)
{
    auto* presenter = Object().GetComponentInParent<Core::UiPresenter>();
    if (presenter && !_isInTransition)
        presenter->Close();
}

} // namespace Zavrinto::Game
