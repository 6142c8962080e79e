/*
 * Fills the icon widget and the label from the same resource, and shows or hides the item through
 * its object's active flag. A cost is formatted together with the inventory, a single resource in
 * absolute format.
 */
#include "game/ui/widgets/ResourceItemView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/features/resources/ResourceVO.h"
#include "game/integration/localization/LocaNumber.h"
#include "game/ui/widgets/ResourceIconWidget.h"

namespace Zavrinto::Game {

void ResourceItemView::SetData(const ResourceVO& cost, const ResourceVO& inventory, DisplayStyle displayStyle,
                               bool showResourceToolTip)
{
    // The formatter gets the inventory in both styles; the style only sets this flag.
    const bool showInventory = displayStyle == DisplayStyle::ShowCostAndInventory;
    resourceIconWidget->Init(cost, showResourceToolTip);
    amountText->SetText(LocaNumber::GetFormattedResourceNumber(cost, inventory, showInventory));
}

void ResourceItemView::SetData(const ResourceVO& resource, bool showResourceToolTip)
{
    resourceIconWidget->Init(resource, showResourceToolTip);
    amountText->SetText(resource.ToString(ResourceVOFormat::Absolute));
}

void ResourceItemView::SetVisibility(bool visible)
{
    Object().SetActive(visible);
}

} // namespace Zavrinto::Game
