/*
 * Fills the sprite atlases that the interface looks its pictures up in by name. Small functions
 * build tables of names and pictures, from emoji, painted artwork and mesh icons, and Prefixed and
 * Joined combine them. Register ties such a function to an atlas address, and the table is built
 * when the loader runs. The names are the contract with the rest of the program: a picture can be
 * swapped freely, but its name can't. RegisterSprites sets up all atlases, and also adds the
 * resources as inline sprites for text.
 */
#include "content/sprites/Sprites.h"

#include "content/kit/MeshIcon.h"
#include "content/meshes/Models.h"
#include "content/sprites/Artwork.h"
#include "content/theme/Shapes.h"
#include "content/theme/Theme.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Exceptions.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Utf8.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/design/DesignIds.h"
#include "zavcore/localization/Locale.h"

namespace Zavrinto::Content {

using namespace Engine;
using namespace Game;
using Artwork::ChestKind;

namespace {

// One picture and the name it is found by, before any prefix for its atlas.
struct Entry {
    std::string Name;
    SpritePtr Picture;
};

using Table = std::vector<Entry>;

/// In the order of their ids.
constexpr std::array ManagerFaces{"👩🏼‍🍳",
                                  "👨🏻‍🌾",
                                  "👩🏽‍🦱",
                                  "👨🏼‍🔧",
                                  "👱🏻‍♀️",
                                  "👨🏽‍⚕️",
                                  "👩🏻‍🏫",
                                  "🤵🏽",
                                  "👩🏼‍💻",
                                  "👨🏻‍✈️",
                                  "🕵🏿‍♀️",
                                  "👴🏼",
                                  "👩🏼‍💼",
                                  "👨🏼‍🎤",
                                  "👩🏼‍🦰",
                                  "👨🏿‍🎨",
                                  "👸🏽",
                                  "🧔🏾"};

// Handed out in turn, so the seventh manager is blue again.
constexpr std::array CardColors{Theme::Blue, Theme::Orange, Theme::Teal, Theme::Purple, Theme::Green, Theme::Red};

// Works on its own copy, so the same table can be given several prefixes.
Table Prefixed(const std::string& prefix, Table table)
{
    for (Entry& entry : table)
        entry.Name.insert(0, prefix);
    return table;
}

Table Joined(Table first, const Table& second)
{
    // Order is kept and names are not compared, so tables that are joined should not share any.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// One for each manager, named by the prefix and a two-digit number.
Table ManagerCards(std::string_view prefix)
{
    Table table;
    // The index starts at 0 but the names at 1: the first face becomes "manager.test_01" with the
    // prefix "manager.test_".
    for (std::size_t index = 0; index < ManagerFaces.size(); ++index) {
        table.push_back({fmt::format("{}{:02}", prefix, index + 1),
                         Artwork::ManagerCard(ManagerFaces[index], CardColors[index % CardColors.size()])});
    }
    return table;
}

Table ManagerPortraits()
{
    Table table;
    // The size is read before the entry is added, so the numbers start at 01. They match those of
    // ManagerCards, as both follow the order of ManagerFaces.
    for (const char* face : ManagerFaces)
        table.push_back({fmt::format("manager.test_{:02}", table.size() + 1), Emoji(face)});
    return table;
}

Table Chests()
{
    // Used by the resources and by the atlas of chests, so a chest added here appears in both.
    return {
        {"lootbox.generic", Artwork::Chest(ChestKind::Wooden)}, {"lootbox.free", Artwork::Chest(ChestKind::Free)},
        {"lootbox.bronze", Artwork::Chest(ChestKind::Bronze)},  {"lootbox.silver", Artwork::Chest(ChestKind::Silver)},
        {"lootbox.gold", Artwork::Chest(ChestKind::Gold)},
    };
}

Table Resources()
{
    const Table goods{
        {ResourceConstants::SoftCurrency, Artwork::Cash()},
        {ResourceConstants::Special, Artwork::Coin()},
        {ResourceConstants::Premium, Artwork::Gem()},
        {ResourceConstants::City, Artwork::TownFunds()},
        {ResourceConstants::Xp, Artwork::Influence()},
        {"resource.Cards", Artwork::Cards()},
        {ResourceConstants::PropertyBeach, Emoji("🏖️")},
        {ResourceConstants::PropertyPlayerHome, Emoji("🏡")},
        {ResourceConstants::UnlockPrestiging, Emoji("🛠️")},
        {ResourceConstants::UnlockQuarterTypeBusiness, Emoji("💼")},
        {ResourceConstants::UnlockQuarterTypeEntertainment, Emoji("🎡")},
        {ResourceConstants::UnlockQuarters, Emoji("🔑")},
        {ResourceConstants::UnlockShop, Emoji("🛍️")},
        {ResourceConstants::Ba001, Emoji("🪵")},
        {ResourceConstants::Ba002, Emoji("🧱")},
        {ResourceConstants::Fa001, Emoji("🌾")},
        {ResourceConstants::Pc001, Emoji("🍞")},
        {ResourceConstants::Pc004, Emoji("🥧")},
        {ResourceConstants::Sr001, Emoji("💧")},
        {ResourceConstants::Sr002, Emoji("🍎")},
        {ResourceConstants::Sr003, Emoji("🔥")},
    };
    // Each manager is listed twice, under a card name and a manager name, with the same picture.
    return Joined(Joined(goods, Chests()),
                  Joined(ManagerCards("resource.card_test_"), ManagerCards("resource.manager_test_")));
}

Table Flags()
{
    // A flag emoji is two regional indicator letters in a row, and these follow the alphabet from
    // here.
    constexpr char32_t RegionalA = 0x1F1E6;
    Table table;
    for (const Core::Locale locale : EnumValues<Core::Locale>()) {
        // Unknown holds no region, and cutting its name would leave "nown", which gives no flag.
        if (locale == Core::Locale::Unknown)
            continue;
        // Names have a two-letter language, an underscore and a region in capitals, so the region
        // starts at position 3: "de_DE" gives "DE".
        const std::string name(EnumName(locale));
        // The region in Serbian's name has no flag any more.
        const std::string region = locale == Core::Locale::sr_CS ? "RS" : name.substr(3);
        std::string flag;
        // "D" is 3 after "A", so it becomes 0x1F1E9.
        for (const char letter : region)
            Utf8::Append(flag, RegionalA + char32_t(letter - 'A'));
        table.push_back({"flag_" + name, Emoji(flag)});
    }
    return table;
}

/// A quest line has no asset id, so each quarter's goes by its own id at every prestige level.
Table Questlines()
{
    constexpr int Quarters = 14;
    constexpr int PrestigeLevels = 4;
    Table table;
    // Quarters count from 1 and prestige levels from 0, so the 56 names run from
    // "questline.test_01_p0" to "questline.test_14_p3".
    for (int quarter = 1; quarter <= Quarters; ++quarter) {
        for (int prestige = 0; prestige < PrestigeLevels; ++prestige)
            table.push_back({fmt::format("questline.test_{:02}_p{}", quarter, prestige), Emoji("🏆")});
    }
    return table;
}

Table GenericIcons()
{
    const Table icons{
        {"Quest", Emoji("📜")},
        {"flag_dev", Emoji("🏁")},
        {"city.default", Emoji("🏙️")},
    };
    // The flags here go by locale, and "flag_dev" above is the one written by hand.
    return Joined(Joined(icons, Questlines()), Flags());
}

Table Illustrations()
{
    return {
        {"Guide", Emoji("👷🏽‍♀️")},
        {"Celebration", Emoji("🎉")},
        {"Video", Emoji("📺")},
        {"Survey", Emoji("📝")},
        {"Guild", Emoji("🛡️")},
    };
}

Table QuestTasks()
{
    return {
        {"AchieveBuildingsMilestoneTaskAbsoluteDefinition", Emoji("🏅")},
        {"GetManagerCardsTaskRelativeDefinition", Artwork::Cards()},
        {"UpgradeBuildingsTaskAbsoluteDefinition", Artwork::Improved("🏠")},
        {"UpgradeManagersTaskRelativeDefinition", Artwork::Improved("🧑‍💼")},
    };
}

SpritePtr IconOf(const Model& model)
{
    // The painter refers to the model and doesn't copy it, so the model must live for as long as
    // the icon may be drawn.
    return MeshIcon(model.AssetId, [&model](Pen pen) { model.Draw(pen); });
}

/// "res_food" becomes "ResFood", as the building types are named.
std::string PascalCase(std::string_view id)
{
    std::string name;
    bool startsWord = true;
    for (const char letter : id) {
        // An underscore is dropped and makes the next letter a capital. Several in a row count as
        // one, and capitals already in the id stay.
        if (letter != '_')
            name += startsWord ? char(std::toupper(letter)) : letter;
        startsWord = letter == '_';
    }
    return name;
}

Table Buildings()
{
    Table table;
    // Buildings are found by the converted name, and the structures below by their plain asset id.
    for (const Model& model : BuildingModels())
        table.push_back({PascalCase(model.AssetId), IconOf(model)});
    return table;
}

Table Structures()
{
    Table table;
    for (const Model& model : StructureModels())
        table.push_back({model.AssetId, IconOf(model)});
    return table;
}

Table BuffTypes()
{
    return {
        {"CityIncomeAmount", Artwork::TownFunds()},
        {"IncomeAmount", Artwork::Cash()},
        {"ProductionSpeed", Emoji("⚡")},
        {"ProductionTime", Emoji("⏱️")},
        {"ShelfsAmount", Emoji("📦")},
        {"SoftcurrencyOutput", Artwork::Improved("💵")},
        {"UpgradeTime", Emoji("⏳")},
        {"XpOutput", Artwork::Influence()},
    };
}

Table QuarterPreviews()
{
    // The first emoji of each is the house in front.
    return {
        {"Quarter_Preview_Default", Artwork::Neighbourhood("🏡", "🏢", "🏫")},
        {"IcnCommercialQuarter", Artwork::Neighbourhood("🏪", "🏨", "🏠")},
        {"IcnBusinessQuarter", Artwork::Neighbourhood("🏦", "🏢", "🏤")},
        {"IcnEntertainmentQuarter", Artwork::Neighbourhood("🎪", "🎡", "🎢")},
        {"IcnDecoration", Artwork::Neighbourhood("⛲", "🌳", "🌲")},
    };
}

Table QuarterCategories()
{
    return {
        {"BusinessQuarter", Emoji("💼")},
        {"CommercialQuarter", Emoji("🛒")},
        {"Decoration", Emoji("🌳")},
        {"EntertainmentQuarter", Emoji("🎡")},
        {"ProductionBuildingFarm", Emoji("🚜")},
        {"ProductionBuildingQueued", Emoji("🏭")},
        {"SurvivalBuilding", Emoji("⛺")},
    };
}

Table Properties()
{
    return {
        {"property.player_home", Artwork::Neighbourhood("🏡", "🌳", "🌲")},
        {"property.beach", Artwork::Neighbourhood("🏖️", "🌴", "⛵")},
    };
}

Table ShopOffers()
{
    constexpr int OffersOfAKind = 6;
    Table table;
    // Sizes 1 to 6 match the range of GemPile, so each premium offer shows as many gems as its
    // number. The special offers all look alike.
    for (int size = 1; size <= OffersOfAKind; ++size) {
        table.push_back({fmt::format("premium_{}", size), Artwork::GemPile(size)});
        table.push_back({fmt::format("special_{}", size), Artwork::Cards()});
    }
    return table;
}

const std::string& AddressOf(AtlasEntry atlas)
{
    // Static, so that the address returned by reference stays valid after the call.
    static const SpriteSheetCatalogue catalogue;
    return (catalogue.*atlas).Address;
}

void Register(AtlasEntry atlas, Table (*table)())
{
    // The loader keeps a plain function pointer. That is why the lambdas passed in below capture
    // nothing: one that captured could not be converted.
    Assets::Instance().Register<SpriteAtlas>(AddressOf(atlas), [table] {
        SpriteAtlas sprites;
        for (const Entry& entry : table())
            sprites.Add(Sprite::Showing(entry.Name, entry.Picture));
        return sprites;
    });
}

} // namespace

void RegisterSprites()
{
    using Atlases = SpriteSheetCatalogue;
    // This atlas and the next hold the same entries, so a resource is found under the same name in
    // either.
    Register(&Atlases::ResourceIconAtlas, [] { return Prefixed("icon_", Resources()); });
    Register(&Atlases::ResourceCardIconAtlas, [] { return Prefixed("icon_", Resources()); });
    Register(&Atlases::IconAtlas, [] { return Prefixed("icon_", GenericIcons()); });
    Register(&Atlases::IllustrationsAtlas, Illustrations);
    Register(&Atlases::ManagerPortraitAtlas, ManagerPortraits);
    // The same names as in the portrait atlas, but with the whole card as the picture. They don't
    // clash, being in separate atlases.
    Register(&Atlases::ManagerCardsAtlas, [] { return ManagerCards("manager.test_"); });
    Register(&Atlases::QuestTaskIconAtlas, QuestTasks);
    Register(&Atlases::BuildingIconAtlas, Buildings);
    Register(&Atlases::StructureIconAtlas, Structures);
    Register(&Atlases::BuffTypeIconAtlas, BuffTypes);
    // Chests can be asked for with the prefix or without: "lootbox.gold" and "icon_lootbox.gold"
    // show the same picture.
    Register(&Atlases::LootboxAtlas, [] { return Joined(Chests(), Prefixed("icon_", Chests())); });
    Register(&Atlases::QuarterPreviewAtlas, QuarterPreviews);
    // "Decoration" becomes "QuarterIcnDecoration".
    Register(&Atlases::QuarterCategoryAtlas, [] { return Prefixed("QuarterIcn", QuarterCategories()); });
    Register(&Atlases::PropertyAtlas, Properties);
    Register(&Atlases::ShopOffersAtlas, ShopOffers);

    // Unlike the tables above, this one is built right here and not in a loader, so its pictures
    // are requested during registration. The prefix keeps them apart from the icons: cards are
    // "text_icon_resource.Cards" in text.
    for (const Entry& entry : Prefixed("text_icon_", Resources()))
        Global<InlineSprites>().Add(Sprite::Showing(entry.Name, entry.Picture));
}

} // namespace Zavrinto::Content
