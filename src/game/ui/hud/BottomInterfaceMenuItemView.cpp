/*
 * Keeps a tab's looks in step with its toggle and reports changes to the callback its owner has
 * set. The toggle holds the state: Toggle and Untoggle only write to it, and looks, text colour
 * and callback follow from its change event.
 */
#include "game/ui/hud/BottomInterfaceMenuItemView.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/ui/hud/BottomMenuItemStateViews.h"
#include "game/ui/icons/UiConfigurationFactory.h"

namespace Zavrinto::Game {

bool BottomInterfaceMenuItemView::IsToggled() const
{
    return toggle->IsOn();
}

void BottomInterfaceMenuItemView::SetLocked(bool locked)
{
    toggle->SetInteractable(!locked);
    inactive->SetActive(locked);
    active->SetActive(!locked);
}

void BottomInterfaceMenuItemView::Toggle()
{
    toggle->SetIsOn(true);
}

void BottomInterfaceMenuItemView::Untoggle()
{
    toggle->SetIsOn(false);
}

void BottomInterfaceMenuItemView::Awake()
{
    toggle->OnValueChanged.Add(this, &BottomInterfaceMenuItemView::OnValueChanged);
}

void BottomInterfaceMenuItemView::OnValueChanged(bool on)
{
    selected->SetActive(on);
    active->SetActive(!on);

    const UiElementColorConfiguration& colors = _uiConfigurationFactory->UiElementColorConfiguration();
    text->SetColor(on ? colors.Selected.Color : colors.DefaultText.Color);
    // Comes last, so that whatever the owner does in return finds the tab in its new look.
    _toggledCallback(on);
}

} // namespace Zavrinto::Game
