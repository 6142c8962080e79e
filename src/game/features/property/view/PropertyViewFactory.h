#pragma once

#include "game/features/city/view/CityGroupViewFactory.h"
#include "game/features/property/view/PropertyView.h"

namespace Zavrinto::Game {

/// Makes the views of properties, and the graphics of their empty plots.
class PropertyViewFactory final : public CityGroupViewFactory<PropertyView> {
public:
    static constexpr char FolderPath[] = "Assets/Content/ArtAssets/Idle/Properties/";
    static constexpr char FallbackPlaceholderAssetId[] = "player_home_empty_3x3";

    static std::string GetTemplatePath(const std::string& assetId) { return FolderPath + assetId + TemplateSuffix; }
    static std::string GetPropertyViewName(const PropertyDefinition& definition, const PropertyVO* property);

    /// `property` is null for one that the player doesn't own.
    PropertyView& Create(const PropertyDefinition& definition, PropertyPtr property, Engine::SceneObject& parent) const;
    void CreatePropertyGraphic(const Engine::AssetReference& reference, OnGraphicCreated onCreated);

private:
    Engine::AssetReference TemplateAssetReference() const override { return _templateCatalogue->PropertyView; }
};

} // namespace Zavrinto::Game
