#pragma once

#include "game/features/city/view/CityGroupViewFactory.h"
#include "game/features/quarter/view/QuarterView.h"

namespace Zavrinto::Game {

/// Makes the views of quarters, and the graphics of their empty plots.
class QuarterViewFactory final : public CityGroupViewFactory<QuarterView> {
public:
    static constexpr char FolderPath[] = "Assets/Content/ArtAssets/Idle/Quarters/";
    static constexpr char FallbackPlaceholderAssetId[] = "quarter_empty";

    static std::string GetTemplatePath(const std::string& assetId) { return FolderPath + assetId + TemplateSuffix; }
    static std::string GetQuarterViewName(const QuarterDefinition& definition, const QuarterVO* quarter);

    /// `quarter` is null for one that the player doesn't own.
    QuarterView& Create(const QuarterDefinition& definition, QuarterPtr quarter, Engine::SceneObject& parent) const;
    void CreateQuarterGraphic(const Engine::AssetReference& reference, OnGraphicCreated onCreated);

private:
    Engine::AssetReference TemplateAssetReference() const override { return _templateCatalogue->QuarterView; }
};

} // namespace Zavrinto::Game
