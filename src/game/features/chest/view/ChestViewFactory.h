#pragma once

#include "game/assets/TemplateViewFactory.h"
#include "game/features/FeaturesFwd.h"
#include "game/features/chest/view/ChestView.h"

namespace Zavrinto::Game {

/// Makes the chests that are shown in dialogs.
class ChestViewFactory final : public TemplateViewFactory<ChestView> {
public:
    static constexpr char ChestFolderPath[] = "Assets/Content/ArtAssets/Chests/";
    static constexpr char DefaultChestId[] = "chest_common";

    static std::string GetTemplatePath(const std::string& assetId)
    {
        return ChestFolderPath + assetId + "/" + assetId + TemplateSuffix;
    }

    /// Calls back once the graphic is in place, unless the view was destroyed meanwhile.
    ChestView& Create(const ChestVO& chest, Engine::SceneObject& parent, Engine::Callback<ChestView&> onInstantiated);

private:
    Engine::AssetReference TemplateAssetReference() const override { return _templateCatalogue->ChestView; }

    void SetChestGraphic(ChestView& view, const ChestVO& chest, Engine::Callback<ChestView&> onInstantiated);
};

} // namespace Zavrinto::Game
