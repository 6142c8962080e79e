/*
 * Creates quarter views, names them and hands them their data, and requests the graphics of empty
 * plots with a fallback asset.
 */
#include "game/features/quarter/view/QuarterViewFactory.h"

#include "game/features/quarter/QuarterVO.h"

namespace Zavrinto::Game {

using namespace Engine;

std::string QuarterViewFactory::GetQuarterViewName(const QuarterDefinition& definition, const QuarterVO* quarter)
{
    // An owned quarter is named after its prestige definition, an unowned one after the quarter's
    // definition.
    return quarter ? "quarter_view_" + quarter->PrestigeDefinition().DefinitionId
                   : "quarter_empty_view_" + definition.DefinitionId;
}

QuarterView& QuarterViewFactory::Create(const QuarterDefinition& definition, QuarterPtr quarter,
                                        SceneObject& parent) const
{
    QuarterView& view = Instantiate(parent);
    // The name must be made before the next line moves the quarter away.
    view.Object().SetName(GetQuarterViewName(definition, quarter.get()));
    view.UpdateQuarterVO(std::move(quarter), definition);
    return view;
}

void QuarterViewFactory::CreateQuarterGraphic(const AssetReference& reference, OnGraphicCreated onCreated)
{
    CreateGraphic(reference, GetTemplatePath(FallbackPlaceholderAssetId), std::move(onCreated));
}

} // namespace Zavrinto::Game
