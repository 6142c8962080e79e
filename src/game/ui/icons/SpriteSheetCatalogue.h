/*
 * Keeps one asset reference per sprite atlas, each starting out with an address under "Atlases/".
 * IconFactory is built with the catalogue and keeps a const reference to it instead of a copy, so
 * the catalogue must outlive the factory, and a member that is assigned anew is seen through that
 * same reference.
 */
#pragma once

#include "engine/assets/Assets.h"

namespace Zavrinto::Game {

/// Where content registers the sprite atlases. The main context holds it.
struct SpriteSheetCatalogue {
    Engine::AssetReference ResourceIconAtlas{"Atlases/ResourceIcons"};
    Engine::AssetReference ResourceCardIconAtlas{"Atlases/ResourceCardIcons"};
    Engine::AssetReference IconAtlas{"Atlases/Icons"};
    Engine::AssetReference IllustrationsAtlas{"Atlases/Illustrations"};
    Engine::AssetReference ManagerPortraitAtlas{"Atlases/ManagerPortraits"};
    Engine::AssetReference ManagerCardsAtlas{"Atlases/ManagerCards"};
    Engine::AssetReference QuestTaskIconAtlas{"Atlases/QuestTaskIcons"};
    Engine::AssetReference BuildingIconAtlas{"Atlases/BuildingIcons"};
    Engine::AssetReference StructureIconAtlas{"Atlases/StructureIcons"};
    Engine::AssetReference BuffTypeIconAtlas{"Atlases/BuffTypeIcons"};
    Engine::AssetReference LootboxAtlas{"Atlases/Lootboxes"};
    Engine::AssetReference QuarterPreviewAtlas{"Atlases/QuarterPreviews"};
    Engine::AssetReference QuarterCategoryAtlas{"Atlases/QuarterCategories"};
    Engine::AssetReference PropertyAtlas{"Atlases/Properties"};
    Engine::AssetReference ShopOffersAtlas{"Atlases/ShopOffers"};
};

} // namespace Zavrinto::Game
