/*
 * Creates property views under a scene object, names and fills them, and requests plot graphics
 * with a placeholder template to fall back on.
 */
#include "game/features/property/view/PropertyViewFactory.h"

#include "game/features/property/PropertyVO.h"

namespace Zavrinto::Game {

using namespace Engine;

std::string PropertyViewFactory::GetPropertyViewName(const PropertyDefinition& definition, const PropertyVO* property)
{
    return (property ? "property_view_" : "property_empty_view_") + definition.DefinitionId;
}

PropertyView& PropertyViewFactory::Create(const PropertyDefinition& definition, PropertyPtr property,
                                          SceneObject& parent) const
{
    PropertyView& view = Instantiate(parent);
    // Named before the move below: afterwards the pointer would be null, and an owned property
    // would get the "property_empty_view_" prefix.
    view.Object().SetName(GetPropertyViewName(definition, property.get()));
    view.UpdatePropertyVO(std::move(property), definition);
    return view;
}

void PropertyViewFactory::CreatePropertyGraphic(const AssetReference& reference, OnGraphicCreated onCreated)
{
    CreateGraphic(reference, GetTemplatePath(FallbackPlaceholderAssetId), std::move(onCreated));
}

} // namespace Zavrinto::Game
