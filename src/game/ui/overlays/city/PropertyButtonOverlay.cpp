/*
 * Offers one property for sale: the toggle tells whether the player can pay, and a click opens the
 * purchase popup. Show stores the definition that both the refresh and the click read through
 * Require, so it has to come before either. The click listener is there from enable to disable,
 * alongside the base class's resource subscription.
 */
#include "game/ui/overlays/city/PropertyButtonOverlay.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/property/BuyPropertyPopupParam.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/ToggleView.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

using namespace Engine;

void PropertyButtonOverlay::Show(OverlayAnchor anchor, const PropertyDefinition& definition)
{
    // Only the address is kept, so the definition must outlive its use here. It is set before the
    // base Show, which calls UpdateBuyPropertyButton at once and needs it.
    _propertyDefinition = &definition;
    Object().SetName("PropertyButtonOverlay " + definition.DefinitionId);
    AbstractPropertyButtonOverlay::Show(std::move(anchor));
}

void PropertyButtonOverlay::OnEnable()
{
    AbstractPropertyButtonOverlay::OnEnable();
    button->OnClick.Add(this, &PropertyButtonOverlay::OnButtonClick);
}

void PropertyButtonOverlay::OnDisable()
{
    AbstractPropertyButtonOverlay::OnDisable();
    if (button)
        button->OnClick.Clear();
}

void PropertyButtonOverlay::UpdateBuyPropertyButton()
{
    const PropertyDefinition& property = Require(_propertyDefinition, "The button's property");
    propertyLockedToggleView->SetIsToggled(DPL::PropertyDataProvider().HasEnoughCurrencyToBuild(property));
}

void PropertyButtonOverlay::OnButtonClick()
{
    // Nothing opens without a selected city, or when that city already has the property, as after
    // a purchase that has not yet removed this button.
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    if (!city || city->GetPropertyByDefinitionId(Require(_propertyDefinition, "The button's property")))
        return;

    _uiService->OpenUi(UiViews::PropertyBuyPopup, UiLayers::PortraitPopups,
                       BuyPropertyPopupParam{.PropertyDefinition = _propertyDefinition});
}

} // namespace Zavrinto::Game
