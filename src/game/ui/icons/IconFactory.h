#pragma once

#include "engine/core/Owner.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/design/DesignFwd.h"

namespace Engine {
class SpriteAtlas;
}

namespace Zavrinto::Core {
enum class Locale;
}

namespace Zavrinto::Game {

struct ResourceChangesVO;
struct ShopOffer;
struct SpriteSheetCatalogue;

enum class IconSourceSize { Small = 0, Big = 1 };

/// Finds the sprite of any game content by a naming rule. The main context owns it.
/// A sprite that does not exist is null; asking before Initialize has run throws.
class IconFactory final : public Engine::Owner {
public:
    using SpritePtr = Engine::SpritePtr;

    explicit IconFactory(SpriteSheetCatalogue& catalogue) : _catalogue(catalogue) {}

    Engine::Routine Initialize();

    /// By its class. A manager's resource stands for the manager, who has a portrait (Big) and a card (Small).
    SpritePtr GetDefinitionSprite(const GameDefinition& definition, IconSourceSize size) const;

    SpritePtr GetResourceIcon(const ResourceDefinition& resource) const;
    SpritePtr GetResourceCardIcon(const ResourceDefinition& resource) const;
    SpritePtr GetQuestlineIcon(const std::string& assetId) const { return GetGenericIcon(assetId); }
    SpritePtr GetGenericIcon(const std::string& assetId) const;
    SpritePtr GetBuildingIcon(BuildingType type) const;
    SpritePtr GetQuarterCategoryIcon(QuarterCategoryEnumDTO category) const;
    SpritePtr GetQuarterPreview(QuarterCategoryEnumDTO category) const;
    SpritePtr GetDefaultQuarterPreviewIcon() const;
    SpritePtr GetQuarterBuffTargetSetIcon(const DefinitionSet& targets) const;
    SpritePtr GetManagerPortrait(const ManagerDefinition& manager) const;
    SpritePtr GetManagerCard(const ManagerDefinition& manager) const;
    SpritePtr GetQuestTaskIcon(const QuestTaskDefinition& task) const;
    SpritePtr GetPropertyIcon(const PropertyDefinition& property) const;
    SpritePtr GetStructureIcon(const StructureLevelDefinition& level) const;
    SpritePtr GetBuffTypeIcon(BuffTypesEnum type) const;
    SpritePtr GetLootboxIcon(const std::string& assetId, IconSourceSize size) const;
    /// The set's small loot box, or without one the icon of its first entry.
    SpritePtr GetResourceChangesIcon(const ResourceChangesVO& rewards, IconSourceSize size) const;
    SpritePtr GetShopOfferImage(const ShopOffer& offer) const;
    SpritePtr GetLanguageIcon(Core::Locale locale) const;

    /// Markup that shows the icon inside a label.
    static std::string GetTextAssetIcon(const std::string& assetId);

private:
    using AtlasPtr = std::shared_ptr<Engine::SpriteAtlas>;

    const SpriteSheetCatalogue& _catalogue;
    AtlasPtr _resourceIconAtlas;
    AtlasPtr _resourceCardIconAtlas;
    AtlasPtr _iconAtlas;
    AtlasPtr _illustrationsSpriteAtlas;
    AtlasPtr _managerPortraitAtlas;
    AtlasPtr _managerCardAtlas;
    AtlasPtr _questTaskIconAtlas;
    AtlasPtr _buildingIconAtlas;
    AtlasPtr _structureIconAtlas;
    AtlasPtr _buffTypeIconAtlas;
    AtlasPtr _lootboxAtlas;
    AtlasPtr _quarterPreviewAtlas;
    AtlasPtr _quarterCategoryAtlas;
    AtlasPtr _propertyAtlas;
    AtlasPtr _shopOffersAtlas;
};

} // namespace Zavrinto::Game
