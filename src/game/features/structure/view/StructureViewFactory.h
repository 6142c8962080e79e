#pragma once

#include "game/assets/TemplateViewFactory.h"
#include "game/features/structure/view/StructureView.h"

namespace Zavrinto::Game {

/// Makes the views of structures.
class StructureViewFactory final : public TemplateViewFactory<StructureView> {
public:
    static constexpr char FolderPath[] = "Assets/Content/ArtAssets/Idle/Structures/";

    static std::string GetTemplatePath(const std::string& assetId) { return FolderPath + assetId + TemplateSuffix; }

    StructureView& Create(PropertyPtr property, const StructureVO& structure, Engine::SceneObject& parent,
                          Engine::Vector3 position);
    /// Loads the graphic of the structure's level; a missing one is logged.
    void SetGraphic(StructureView& view, const StructureVO& structure);

private:
    Engine::AssetReference TemplateAssetReference() const override { return _templateCatalogue->StructureView; }
};

} // namespace Zavrinto::Game
