/*
 * Tests how the icon factory picks pictures, mostly by comparing sprite names. The tests cover
 * enumeration values, definitions that borrow the picture of another one, fallbacks for what has
 * no picture, and rewards with several entries. The fixture starts the views first, which loads
 * the icon and colour configurations that the lookups need.
 */
#include "game/design/DesignIds.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/design/definitions/ManagerDefinition.h"
#include "game/design/definitions/QuestTaskDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/design/definitions/ResourceTraits.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/icons/UiConfigurationFactory.h"
#include "schema/gamedesign-enums.pb.h"
#include "tests/content/support/ViewTest.h"

namespace Testing {

using namespace Engine;
using namespace Zavrinto;
using namespace Zavrinto::Game;

namespace {

class IconsTest : public ViewTest {
protected:
    IconsTest() { StartViews(); }

    const IconFactory& Icons() { return Get<IconFactory>(); }
    // Turns a missing sprite into "none", so a test can compare names without dereferencing null.
    static std::string NameOf(const SpritePtr& sprite) { return sprite ? sprite->Name() : "none"; }
    ResourceVO Some(const char* resourceId) { return ResourceVO::Of(*Definition<ResourceDefinition>(resourceId), 1); }
};

// Walks the protobuf descriptor by index, leaving out index 0, and reads the number from each
// entry, because the numbers of an enumeration may have gaps. New values in the schema are covered
// without a change here.
template <class Enum>
std::vector<Enum> ValuesButTheDefault()
{
    const auto& type = *google::protobuf::GetEnumDescriptor<Enum>();
    std::vector<Enum> values;
    for (int index = 1; index < type.value_count(); ++index)
        values.push_back(Enum(type.value(index)->number()));
    return values;
}

} // namespace

TEST_F(IconsTest, EveryValueOfTheEnumerationsHasItsIcon)
{
    for (const auto type : ValuesButTheDefault<BuildingType>())
        EXPECT_TRUE(Icons().GetBuildingIcon(type)) << BuildingType_Name(type);
    for (const auto type : ValuesButTheDefault<BuffTypesEnum>())
        EXPECT_TRUE(Icons().GetBuffTypeIcon(type)) << BuffTypesEnum_Name(type);
    for (const auto category : ValuesButTheDefault<QuarterCategoryEnumDTO>())
        EXPECT_TRUE(Icons().GetQuarterCategoryIcon(category)) << QuarterCategoryEnumDTO_Name(category);
    for (const auto rarity : ValuesButTheDefault<RarityEnum>())
        EXPECT_TRUE(Get<UiConfigurationFactory>().RarityBackgroundConfiguration().GetRarityBackground(rarity));
    EXPECT_EQ(NameOf(Icons().GetLanguageIcon(Core::Locale::de_DE)), "icon_flag_de_DE");
}

// Builds the chain by hand: the task points to the card, the card holds a trait, and the trait
// points to the manager. The links are plain pointers to locals, so all four have to stay in scope
// during the lookups.
TEST_F(IconsTest, ACardResourceAndItsTaskStandForTheManager)
{
    ManagerDefinition manager;
    manager.DefinitionId = "manager.test_07";
    ManagerResourceTrait trait;
    trait.Manager = &manager;
    ResourceDefinition card;
    card.Traits = {&trait};
    GetResourceTaskRelativeDefinition task;
    task.ResourceDefinition = &card;

    // If portrait and card were the same sprite, the next two checks could not tell them apart.
    ASSERT_NE(Icons().GetManagerPortrait(manager), Icons().GetManagerCard(manager));
    // The same manager gives two pictures: the card resource shows the portrait, while the task to
    // get that resource shows the card.
    EXPECT_EQ(Icons().GetDefinitionSprite(card, IconSourceSize::Big), Icons().GetManagerPortrait(manager));
    EXPECT_EQ(Icons().GetDefinitionSprite(task, IconSourceSize::Big), Icons().GetManagerCard(manager));
    EXPECT_EQ(NameOf(Icons().GetQuestTaskIcon(UpgradeBuildingsTaskAbsoluteDefinition())),
              "UpgradeBuildingsTaskAbsoluteDefinition");
}

TEST_F(IconsTest, WhatHasNoPictureFallsBack)
{
    // There is no picture for this rare box, so the generic one is used. The small size has the
    // prefix "icon_" and the big size does not.
    EXPECT_EQ(NameOf(Icons().GetLootboxIcon("lootbox.rare", IconSourceSize::Small)), "icon_lootbox.generic");
    EXPECT_EQ(NameOf(Icons().GetLootboxIcon("lootbox.rare", IconSourceSize::Big)), "lootbox.generic");
    EXPECT_EQ(NameOf(Icons().GetQuarterPreview({})), "Quarter_Preview_Default");
    EXPECT_EQ(NameOf(Icons().GetGenericIcon("unknown")), "none");

    DefinitionSet targets;
    // With no set id given, the entry decides: the sample quarter is commercial, so its category
    // icon appears.
    targets.Definitions["first"] = Quarter->QuarterDefinition;
    EXPECT_EQ(NameOf(Icons().GetQuarterBuffTargetSetIcon(targets)), "IcnCommercialQuarter");
    // The id now outweighs the entry, which is still in the set.
    targets.DefinitionId = DefinitionSetConstants::BuffTargetCity;
    EXPECT_EQ(NameOf(Icons().GetQuarterBuffTargetSetIcon(targets)), "Quarter_Preview_Default");

    const auto& colors = Get<UiConfigurationFactory>();
    EXPECT_EQ(colors.ManagerRarityColorConfiguration().GetRarityColor({}), Colors::White);
    EXPECT_EQ(colors.NotEnoughColorHex(), "#FF6161FF");
}

// Fills one reward step by step, so each stage shows which part takes precedence over those
// already there.
TEST_F(IconsTest, ARewardShowsItsBoxOrElseItsFirstEntry)
{
    ResourceChangesVO reward;
    // Captures the reward by reference, so each call sees the entries added since the last one.
    const auto icon = [&] { return NameOf(Icons().GetResourceChangesIcon(reward, IconSourceSize::Big)); };
    EXPECT_EQ(icon(), "none");
    EXPECT_TRUE(TakeError("no resources in change set"));

    reward.Resources = {Some(ResourceConstants::Premium)};
    EXPECT_EQ(icon(), "icon_resource.Premium");
    // With both lists filled, the idle resource supplies the icon instead of the premium one, and
    // an error notes that there are several rewards.
    reward.IdleResources = {Quarter->IdleResource};
    EXPECT_EQ(icon(), "icon_resource.SoftCurrency");
    EXPECT_TRUE(TakeError("Multiple rewards"));
    // The asset id comes before both lists, which are still filled.
    reward.AssetId = "lootbox.gold";
    EXPECT_EQ(icon(), "icon_lootbox.gold");
}

} // namespace Testing
