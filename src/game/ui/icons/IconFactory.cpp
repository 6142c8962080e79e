/*
 * Finds sprites by name in atlases that Initialize loads, with names built from asset ids or enum
 * members. GetDefinitionSprite is the general way in: it tells a definition's kind by casts and
 * hands it to the getter for that kind. Quest tasks and manager resources lead back into it with
 * the definition they point to. Initialize must have finished before any lookup, because a missing
 * atlas is not accepted. A missing sprite gives null, except where a getter has a fallback.
 */
#include "game/ui/icons/IconFactory.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/QuestlineDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/features/shop/ShopOffer.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/network/wire/WireEnum.h"
#include "game/ui/icons/SpriteSheetCatalogue.h"
#include "modules/helpers/AssetLoaderHelper.h"
#include "modules/helpers/CoroutineHelper.h"
#include "schema/gamedesign-enums.pb.h"
#include "zavcore/localization/Locale.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;
using Core::CoreLogger;
using Modules::AssetLoaderHelper::LoadInto;

namespace {

SpritePtr Find(const std::shared_ptr<SpriteAtlas>& atlas, const std::string& name)
{
    return Require(atlas, "The sprite atlas").GetSprite(name);
}

// The fallback is looked up only after a miss, and can itself be null.
SpritePtr FindOr(const std::shared_ptr<SpriteAtlas>& atlas, const std::string& name, const std::string& fallback)
{
    const SpritePtr sprite = Find(atlas, name);
    return sprite ? sprite : Find(atlas, fallback);
}

/// Null for the kinds of task that name none.
const GameDefinition* TargetOf(const QuestTaskDefinition& task)
{
    // A task of these three kinds must have its target set, which Require enforces. Null from this
    // method therefore means that the kind has no target, not that one was forgotten.
    if (const auto* ofBuilding = dynamic_cast<const BuildingTaskDefinition*>(&task))
        return &Require(ofBuilding->BuildingDefinition, "The task's building");
    if (const auto* ofResource = dynamic_cast<const ResourceTaskDefinition*>(&task))
        return &Require(ofResource->ResourceDefinition, "The task's resource");
    if (const auto* ofManager = dynamic_cast<const ManagerTaskDefinition*>(&task))
        return &Require(ofManager->ManagerDefinition, "The task's manager");
    return nullptr;
}

/// Tasks without a target have a sprite that is named after their class.
const char* SpriteNameOf(QuestTaskKind kind)
{
    // These strings are sprite names in the quest task atlas, so they must change together with
    // the atlas and not merely with a class. Kinds that are not listed share the default sprite.
    switch (kind) {
    case QuestTaskKind::AchieveBuildingsMilestone: return "AchieveBuildingsMilestoneTaskAbsoluteDefinition";
    case QuestTaskKind::GetManagerCards: return "GetManagerCardsTaskRelativeDefinition";
    case QuestTaskKind::UpgradeBuildings: return "UpgradeBuildingsTaskAbsoluteDefinition";
    case QuestTaskKind::UpgradeManagers: return "UpgradeManagersTaskRelativeDefinition";
    default: return "QuestTaskDefinition";
    }
}

} // namespace

Routine IconFactory::Initialize()
{
    // The loads are collected and then run together, so that none has to wait for the one before
    // it. A new atlas needs an entry here; without one its member stays null and the first lookup
    // fails.
    std::vector loads{
        LoadInto(*this, _resourceIconAtlas, _catalogue.ResourceIconAtlas),
        LoadInto(*this, _resourceCardIconAtlas, _catalogue.ResourceCardIconAtlas),
        LoadInto(*this, _iconAtlas, _catalogue.IconAtlas),
        LoadInto(*this, _illustrationsSpriteAtlas, _catalogue.IllustrationsAtlas),
        LoadInto(*this, _managerPortraitAtlas, _catalogue.ManagerPortraitAtlas),
        LoadInto(*this, _managerCardAtlas, _catalogue.ManagerCardsAtlas),
        LoadInto(*this, _questTaskIconAtlas, _catalogue.QuestTaskIconAtlas),
        LoadInto(*this, _buildingIconAtlas, _catalogue.BuildingIconAtlas),
        LoadInto(*this, _structureIconAtlas, _catalogue.StructureIconAtlas),
        LoadInto(*this, _buffTypeIconAtlas, _catalogue.BuffTypeIconAtlas),
        LoadInto(*this, _lootboxAtlas, _catalogue.LootboxAtlas),
        LoadInto(*this, _quarterPreviewAtlas, _catalogue.QuarterPreviewAtlas),
        LoadInto(*this, _quarterCategoryAtlas, _catalogue.QuarterCategoryAtlas),
        LoadInto(*this, _propertyAtlas, _catalogue.PropertyAtlas),
        LoadInto(*this, _shopOffersAtlas, _catalogue.ShopOffersAtlas),
    };
    co_yield Modules::CoroutineHelper::RunInParallel(std::move(loads));
}

SpritePtr IconFactory::GetDefinitionSprite(const GameDefinition& definition, IconSourceSize size) const
{
    if (const auto* resource = dynamic_cast<const ResourceDefinition*>(&definition)) {
        // A resource that stands for a manager shows that manager's picture. The size is passed on
        // because it decides between portrait and card.
        const auto* trait = resource->GetTrait<ManagerResourceTrait>();
        return trait ? GetDefinitionSprite(Require(trait->Manager, "The resource's manager"), size)
                     : GetResourceIcon(*resource);
    }
    if (dynamic_cast<const QuestlineDefinition*>(&definition))
        return GetQuestlineIcon(definition.AssetId());
    if (const auto* building = dynamic_cast<const BuildingDefinition*>(&definition))
        return GetBuildingIcon(building->BuildingType);
    if (const auto* quarter = dynamic_cast<const QuarterDefinition*>(&definition))
        return GetQuarterCategoryIcon(quarter->GetCategory());
    if (const auto* manager = dynamic_cast<const ManagerDefinition*>(&definition))
        return size == IconSourceSize::Big ? GetManagerPortrait(*manager) : GetManagerCard(*manager);
    if (const auto* task = dynamic_cast<const QuestTaskDefinition*>(&definition))
        return GetQuestTaskIcon(*task);
    if (const auto* property = dynamic_cast<const PropertyDefinition*>(&definition))
        return GetPropertyIcon(*property);
    if (const auto* level = dynamic_cast<const StructureLevelDefinition*>(&definition))
        return GetStructureIcon(*level);
    // Kinds without a branch above use the general atlas, so a new kind of definition needs either
    // a sprite there or a branch of its own.
    return GetGenericIcon(definition.AssetId());
}

SpritePtr IconFactory::GetResourceIcon(const ResourceDefinition& resource) const
{
    // The prefix belongs to the sprite names of this atlas. The manager, property and structure
    // atlases use the bare asset id.
    return Find(_resourceIconAtlas, "icon_" + resource.AssetId());
}

SpritePtr IconFactory::GetResourceCardIcon(const ResourceDefinition& resource) const
{
    return Find(_resourceCardIconAtlas, "icon_" + resource.AssetId());
}

SpritePtr IconFactory::GetGenericIcon(const std::string& assetId) const
{
    return Find(_iconAtlas, "icon_" + assetId);
}

SpritePtr IconFactory::GetBuildingIcon(BuildingType type) const
{
    // The enum member's name is the sprite's name, so a renamed member needs a renamed sprite.
    return Find(_buildingIconAtlas, Wire::MemberName(type));
}

SpritePtr IconFactory::GetQuarterCategoryIcon(QuarterCategoryEnumDTO category) const
{
    // The prefix differs from that of the previews: a category member named Harbour would be
    // QuarterIcnHarbour here and IcnHarbour in the preview atlas.
    return Find(_quarterCategoryAtlas, "QuarterIcn" + Wire::MemberName(category));
}

SpritePtr IconFactory::GetQuarterPreview(QuarterCategoryEnumDTO category) const
{
    const SpritePtr preview = Find(_quarterPreviewAtlas, "Icn" + Wire::MemberName(category));
    // A category without its own preview gets the default one, and nothing is logged.
    return preview ? preview : GetDefaultQuarterPreviewIcon();
}

SpritePtr IconFactory::GetDefaultQuarterPreviewIcon() const
{
    return Find(_quarterPreviewAtlas, "Quarter_Preview_Default");
}

SpritePtr IconFactory::GetQuarterBuffTargetSetIcon(const DefinitionSet& targets) const
{
    // Neither the city-wide set nor an empty one has a single quarter to stand for it. The test
    // for an empty set must also come before begin() is dereferenced below.
    if (targets.DefinitionId == DefinitionSetConstants::BuffTargetCity || targets.Definitions.empty())
        return GetDefaultQuarterPreviewIcon();
    // The first entry speaks for the whole set, so a set of several quarters shows the category of
    // just one. If that entry is not a quarter, the cast gives null and the default is used.
    const auto* quarter = dynamic_cast<const QuarterDefinition*>(targets.Definitions.begin()->second);
    return quarter ? GetQuarterPreview(quarter->GetCategory()) : GetDefaultQuarterPreviewIcon();
}

SpritePtr IconFactory::GetManagerPortrait(const ManagerDefinition& manager) const
{
    return Find(_managerPortraitAtlas, manager.AssetId());
}

SpritePtr IconFactory::GetManagerCard(const ManagerDefinition& manager) const
{
    return Find(_managerCardAtlas, manager.AssetId());
}

SpritePtr IconFactory::GetQuestTaskIcon(const QuestTaskDefinition& task) const
{
    // A task with a target borrows the target's picture in the small size, so a manager task shows
    // the card and not the portrait.
    if (const GameDefinition* target = TargetOf(task))
        return GetDefinitionSprite(*target, IconSourceSize::Small);

    const char* name = SpriteNameOf(task.Kind());
    const SpritePtr sprite = Find(_questTaskIconAtlas, name);
    // The miss is logged but null is still returned, so callers must be ready for a task without
    // an icon.
    if (!sprite)
        CoreLogger::Error(LoggerGame::Game_Error,
                          Format("Could not find Quest Task icon for type: {0} and id: {1}", name, task));
    return sprite;
}

SpritePtr IconFactory::GetPropertyIcon(const PropertyDefinition& property) const
{
    return Find(_propertyAtlas, property.AssetId());
}

SpritePtr IconFactory::GetStructureIcon(const StructureLevelDefinition& level) const
{
    return Find(_structureIconAtlas, level.AssetId());
}

SpritePtr IconFactory::GetBuffTypeIcon(BuffTypesEnum type) const
{
    return Find(_buffTypeIconAtlas, Wire::MemberName(type));
}

SpritePtr IconFactory::GetLootboxIcon(const std::string& assetId, IconSourceSize size) const
{
    // Both sizes are in one atlas and differ by prefix. For the asset id lootbox.rare, the small
    // icon is icon_lootbox.rare and the other lootbox.rare; each falls back to the generic sprite
    // of its own size.
    if (size == IconSourceSize::Small)
        return FindOr(_lootboxAtlas, "icon_" + assetId, "icon_lootbox.generic");
    return FindOr(_lootboxAtlas, assetId, "lootbox.generic");
}

SpritePtr IconFactory::GetResourceChangesIcon(const ResourceChangesVO& rewards, IconSourceSize size) const
{
    // An asset id on the change set takes precedence over its contents, which are then not looked
    // at.
    if (!rewards.AssetId.empty())
        return GetLootboxIcon(rewards.AssetId, IconSourceSize::Small);

    const std::size_t count = rewards.Resources.size() + rewards.IdleResources.size();
    if (count == 0) {
        CoreLogger::Error(LoggerGame::Game_Error, "No lootbox id defined and no resources in change set.");
        return nullptr;
    }
    // Several rewards without an asset id are logged as an error, but one of them still gives the
    // picture.
    if (count > 1)
        CoreLogger::Error(
            LoggerGame::Game_Error,
            "Multiple rewards in change set and no overwrite asset id specified. Will use first resource");

    // Idle resources go before regular ones: with two regular and one idle, the idle one is shown.
    // An empty set has returned above, so front() is called on a list that has an entry.
    const ResourceDefinition* first = rewards.IdleResources.empty() ? rewards.Resources.front().ResourceDefinition
                                                                    : rewards.IdleResources.front().Definition;
    return GetDefinitionSprite(Require(first, "The reward's resource"), size);
}

SpritePtr IconFactory::GetShopOfferImage(const ShopOffer& offer) const
{
    return Find(_shopOffersAtlas, offer.ProductId);
}

SpritePtr IconFactory::GetLanguageIcon(Core::Locale locale) const
{
    // A new locale needs a flag in the general icon atlas whose name ends in the enum member's
    // name.
    return Find(_iconAtlas, "icon_flag_" + std::string(EnumName(locale)));
}

std::string IconFactory::GetTextAssetIcon(const std::string& assetId)
{
    // Returns rich-text markup, not a sprite. For the asset id coin it names the sprite
    // text_icon_coin; whether that exists is not checked here, and no atlas of this factory is
    // used.
    return "<sprite name=\"text_icon_" + assetId + "\">";
}

} // namespace Zavrinto::Game
