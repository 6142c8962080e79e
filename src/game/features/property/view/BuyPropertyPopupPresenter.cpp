/*
 * Fills the purchase popup from the property it was opened for: picture, price, structure counts
 * and a buy button. A tap on the button runs BuildPropertyAction and closes the popup. The counts
 * come from the property's definition, as the player doesn't own it yet.
 */
#include "game/features/property/view/BuyPropertyPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/property/BuildPropertyAction.h"
#include "game/features/property/IPropertyDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/ResourceItemView.h"

namespace Zavrinto::Game {

using namespace Engine;

void BuyPropertyPopupPresenter::OnSetInitialData()
{
    const PropertyDefinition& property = Require(UiData().PropertyDefinition, "The property for sale");
    SetUpBuyButton(property);
    propertyImage->SetSprite(_iconFactory->GetDefinitionSprite(property, IconSourceSize::Big));
    // Shows a single resource: XP is passed over, and any further costs don't appear.
    buyPrice->SetData(property.ResourceChanges.GetFirstResourceThatIsNotXp(), false);
    ShowStructureCounts(property);
}

void BuyPropertyPopupPresenter::SetUpBuyButton(const PropertyDefinition& property)
{
    const BuildPropertyActionParams params{&property, DPL::CitiesDataProvider().SelectedCity()};
    // Judged once, when the popup is filled; it isn't refreshed if the player's resources change
    // while the popup is open.
    buyButton->SetInteractable(_actionLocator->BuildPropertyAction->CanExecute(params), true);
    // Without this, filling the popup again would add a second handler, and one tap would run the
    // purchase twice.
    buyButton->OnClick.Clear();
    // Captures the parameters by value: they outlive this method, and the purchase goes to the
    // city that was selected when the popup was filled.
    buyButton->OnClick.Add(this, [this, params] {
        _actionLocator->BuildPropertyAction->Execute(params);
        Close();
    });
}

void BuyPropertyPopupPresenter::ShowStructureCounts(const PropertyDefinition& property)
{
    // The player's home shows no counts, so the whole container is hidden and the texts are left
    // alone.
    const bool isPlayerHome = property.DefinitionId == PropertyConstants::PlayerHome;
    structureCountContainer->SetActive(!isPlayerHome);
    if (isPlayerHome)
        return;

    const IPropertyDataProvider& properties = DPL::PropertyDataProvider();
    structureCountText->SetText(std::to_string(properties.GetPropertyNormalStructuresCount(property)));
    keyItemsCountText->SetText(std::to_string(properties.GetPropertyKeyItemStructuresCount(property)));
}

} // namespace Zavrinto::Game
