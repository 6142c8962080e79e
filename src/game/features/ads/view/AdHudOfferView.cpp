/*
 * Passes a click on the button to whoever listens to Pressed, and shows or hides its own scene
 * object.
 */
#include "game/features/ads/view/AdHudOfferView.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

void AdHudOfferView::Awake()
{
    button->OnClick.Add(this, [this] {
        if (Pressed.HasListeners())
            Pressed.Emit();
    });
}

void AdHudOfferView::SetVisibility(bool isVisible)
{
    Object().SetActive(isVisible);
}

} // namespace Zavrinto::Game
