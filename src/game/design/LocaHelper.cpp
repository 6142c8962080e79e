/*
 * Turns definitions, ids and enum values into localized texts. A key is usually a fixed family
 * prefix followed by an id or an enum member's name, and Loca::GetText looks it up. The overloads
 * that take a definition choose the id and deal with special cases, above all resources that
 * belong to a manager, before they pass on to the ones that take a string. No state is kept
 * between calls.
 */
#include "game/design/LocaHelper.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeName.h"
#include "game/design/definitions/BuildingDefinition.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/ProcessDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/RecipeDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/design/definitions/StructureDefinition.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/network/wire/WireEnum.h"
#include "schema/gamedesign-enums.pb.h"

#include <fmt/format.h>

namespace Zavrinto::Game {

using Core::CoreLogger;
using Engine::Require;

namespace {

// The family brings its own trailing dot: "Base.Lootbox." and "small" give "Base.Lootbox.small".
std::string TextOf(std::string_view family, std::string_view id)
{
    return Loca::GetText(fmt::format("{}{}", family, id));
}

// The trait holds a pointer; Require makes it a reference and is told what was expected, for its
// message.
const ManagerDefinition& ManagerOf(const ManagerResourceTrait& trait)
{
    return Require(trait.Manager, "The manager of a resource");
}

// Names a recipe after the first resource other than XP among the changes at its process's finish.
// The lookup goes by asset id, so products that share an asset id also share this name.
std::string NameOfProduct(const RecipeDefinition& recipe)
{
    const ProcessDefinition& process = Require(recipe.ProcessDefinition, "The process of a recipe");
    const ResourceVO product = process.Finish.ResourceChanges.GetFirstResourceThatIsNotXp();
    return LocaHelper::GetResourceName(Require(product.ResourceDefinition, "The product of a recipe").AssetId());
}

} // namespace

std::string LocaHelper::GetResourceName(std::string_view resourceId)
{
    return TextOf("Base.ResourceNames.", resourceId);
}

std::string LocaHelper::GetResourceName(const ResourceDefinition& resource)
{
    const auto* trait = resource.GetTrait<ManagerResourceTrait>();
    // An unlock is named exactly like its manager, whereas a card has the manager's name put into
    // a text common to all cards.
    if (trait && trait->Type == UNLOCK)
        return GetManagerName(ManagerOf(*trait));
    if (trait && trait->Type == CARD)
        return Loca::GetText(LocaKeys::Base::ResourceNames::resource_Cards, GetManagerName(ManagerOf(*trait)));
    // The key is the definition's own id here, not the asset id that GetNameByGameDefinition uses.
    return GetResourceName(resource.DefinitionId);
}

std::string LocaHelper::GetResourceDescription(const ResourceDefinition& resource)
{
    const auto* trait = resource.GetTrait<ManagerResourceTrait>();
    if (!trait)
        return TextOf("Base.ResourceDescriptions.", resource.DefinitionId);
    // A manager resource that is not a card, such as an unlock, has no description; the empty text
    // is a normal result and is not logged.
    if (trait->Type != CARD)
        return {};

    const ManagerDefinition& manager = ManagerOf(*trait);
    // The manager's name comes first and the building's second, an order that the placeholders of
    // the text depend on.
    return Loca::GetText(LocaKeys::Base::ResourceDescriptions::resource_Cards, GetManagerName(manager),
                         GetBuildingName(manager.BuildingType));
}

// Unlike GetNameByGameDefinition, this keeps the manager handling for resources, and looks a class
// it does not know up among the resource names instead of logging an error.
std::string LocaHelper::GetDefinitionName(const GameDefinition& definition)
{
    if (const auto* resource = dynamic_cast<const ResourceDefinition*>(&definition))
        return GetResourceName(*resource);
    if (const auto* manager = dynamic_cast<const ManagerDefinition*>(&definition))
        return GetManagerName(*manager);
    return GetResourceName(definition.DefinitionId);
}

std::string LocaHelper::GetNameByGameDefinition(const GameDefinition& definition)
{
    if (const auto* quarter = dynamic_cast<const QuarterDefinition*>(&definition))
        return GetQuarterName(*quarter);
    // The asset id selects the string overload, so a card or an unlock is not named after its
    // manager here.
    if (const auto* resource = dynamic_cast<const ResourceDefinition*>(&definition))
        return GetResourceName(resource->AssetId());
    if (const auto* recipe = dynamic_cast<const RecipeDefinition*>(&definition))
        return NameOfProduct(*recipe);

    CoreLogger::ErrorFormat(LoggerGame::Game_Ui, {}, "Name not available for game definition type {0} and id {1}",
                            Engine::ShortTypeName(typeid(definition)), definition.DefinitionId);
    // Any other class, managers included, ends here. The id stays in the text, so the result shows
    // which definition has no name.
    return "N/A " + definition.DefinitionId;
}

// The key ends in the enum member's name, so renaming a member in the schema changes which text is
// looked up.
std::string LocaHelper::GetBuildingName(BuildingType type, bool shortName)
{
    return TextOf(shortName ? "Base.BuildingNamesShort." : "Base.BuildingNames.", Wire::MemberName(type));
}

std::string LocaHelper::GetBuildingName(const BuildingDefinition& building, bool shortName)
{
    return GetBuildingName(building.BuildingType, shortName);
}

std::string LocaHelper::GetManagerName(const ManagerDefinition& manager)
{
    return TextOf("Base.ManagerNames.", manager.DefinitionId);
}

std::string LocaHelper::GetQuarterName(const QuarterDefinition& quarter)
{
    return TextOf("Base.QuarterNames.", quarter.DefinitionId);
}

std::string LocaHelper::GetStructureName(const StructureDefinition& structure)
{
    return TextOf("Base.StructureNames.", structure.DefinitionId);
}

std::string LocaHelper::GetDefinitionSetName(const DefinitionSet& set)
{
    return TextOf("Base.DefinitionSetNames.", set.DefinitionId);
}

std::string LocaHelper::GetQuarterCategory(QuarterCategoryEnumDTO category)
{
    return TextOf("Base.QuarterCategories.", Wire::MemberName(category));
}

std::string LocaHelper::GetRarityName(RarityEnum rarity)
{
    switch (rarity) {
    case COMMON: return Loca::GetText(LocaKeys::Base::Rarity::Common);
    case RARE: return Loca::GetText(LocaKeys::Base::Rarity::Rare);
    case EPIC: return Loca::GetText(LocaKeys::Base::Rarity::Epic);
    // Any value besides the three above is logged and gives an empty text, which callers have to
    // be able to show.
    default:
        CoreLogger::ErrorFormat(LoggerGame::Game_Error, {}, "Trying to get loca key for unknown rarity: {0}",
                                Wire::MemberName(rarity));
        return {};
    }
}

std::string LocaHelper::GetChestHeadline(std::string_view chestType)
{
    // The type sits in the middle of the key, so TextOf does not fit: "Gold" gives
    // "Base.ChestInfo.Gold_Headline".
    return Loca::GetText(fmt::format("Base.ChestInfo.{}_Headline", chestType));
}

std::string LocaHelper::GetChestMessage(std::string_view chestType)
{
    return Loca::GetText(fmt::format("Base.ChestInfo.{}_TapToContinue", chestType));
}

std::string LocaHelper::GetLootboxName(std::string_view lootboxId)
{
    return TextOf("Base.Lootbox.", lootboxId);
}

std::string LocaHelper::GetResourceChangesName(const ResourceChangesVO& changes)
{
    // An asset id names the changes as a whole and takes precedence over the resources in them.
    if (!changes.AssetId.empty())
        return GetLootboxName(changes.AssetId);
    if (changes.Resources.empty())
        return {};

    // Only the first resource gives the name, so the order of the list matters.
    const ResourceVO& first = changes.Resources.front();
    // Without a definition to look at, the bare id is used, which skips the manager handling.
    return first.ResourceDefinition ? GetResourceName(*first.ResourceDefinition) : GetResourceName(first.DefinitionId);
}

std::string LocaHelper::GetShopPopupMockTitle(std::string_view offerKey)
{
    return TextOf("Base.ShopPopup.Mock.", offerKey);
}

// The definitions' own names live here, so that their arithmetic links without the texts.

std::string ResourceDefinition::LocalizedName() const
{
    // Passing the object rather than its id picks the overload that handles cards and unlocks.
    return LocaHelper::GetResourceName(*this);
}

std::string QuarterDefinition::LocalizedName() const
{
    return LocaHelper::GetQuarterName(*this);
}

std::string ManagerDefinition::LocalizedName() const
{
    return LocaHelper::GetManagerName(*this);
}

std::string BuildingDefinition::LocalizedName() const
{
    return LocaHelper::GetBuildingName(*this);
}

std::string BuildingDefinition::LocalizedShortName() const
{
    // The flag switches the family from "Base.BuildingNames." to "Base.BuildingNamesShort."; the
    // building type at the end of the key stays the same.
    return LocaHelper::GetBuildingName(*this, true);
}

} // namespace Zavrinto::Game
