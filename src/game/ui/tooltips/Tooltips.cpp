/*
 * Fills each tooltip's widgets from its record. This happens while the initial data is being set,
 * before the base measures the panel, so the new texts already count towards its size.
 */
#include "game/ui/tooltips/Tooltips.h"

#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/ui/widgets/ResourceIconWidget.h"

namespace Zavrinto::Game {

void ResourceTooltipPresenter::OnSetInitialData()
{
    // The resource must be set, whereas a missing icon widget is simply skipped.
    const ResourceDefinition& resource = Engine::Require(UiData().ResourceDefinition, "The tooltip's resource");
    if (resourceIconWidget)
        resourceIconWidget->Init(resource, false);
    resourceHeadline->SetText(LocaHelper::GetResourceName(resource));
    resourceDescription->SetText(LocaHelper::GetResourceDescription(resource));
}

void InfoTooltipPresenter::OnSetInitialData()
{
    headlineText->SetText(UiData().Headline);
    descriptionText->SetText(UiData().Description);
}

void TextTooltipPresenter::OnSetInitialData()
{
    descriptionText->SetText(UiData().Description);
}

} // namespace Zavrinto::Game
