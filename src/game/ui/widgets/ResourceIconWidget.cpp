/*
 * Sets the tooltip source up only when it is wanted, lets the icon take pointers to match, and
 * leaves the icon itself to the base. The ResourceVO overload requires a definition and passes it
 * to the other one.
 */
#include "game/ui/widgets/ResourceIconWidget.h"

#include "engine/core/Exceptions.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/resources/ResourceVO.h"
#include "game/ui/tooltips/TooltipSource.h"

namespace Zavrinto::Game {

void ResourceIconWidget::Init(const ResourceDefinition& resource, bool showDefaultResourceToolTip)
{
    resourceTooltipSource->SetEnabled(showDefaultResourceToolTip);
    if (showDefaultResourceToolTip)
        resourceTooltipSource->Init(resource);
    SetIconRaycastTargetActive(showDefaultResourceToolTip);
    AssetIconWidget::Init(resource);
}

void ResourceIconWidget::Init(const ResourceVO& resource, bool showDefaultResourceToolTip)
{
    Init(Engine::Require(resource.ResourceDefinition, "The resource's definition"), showDefaultResourceToolTip);
}

} // namespace Zavrinto::Game
