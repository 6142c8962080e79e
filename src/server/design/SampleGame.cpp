/*
 * Builds the game that the local server serves out of JSON balance tables. LoadSampleGame reads
 * the tables and hands their rows to writer functions, which turn them into schema messages and
 * append these to the design's content; shop offers, start resources and chest contents go beside
 * the design. The messages refer to one another by id strings such as "resource.Premium", so a
 * name changed in one writer has to change wherever it is referred to. The checksum comes last
 * because it hashes the finished design.
 */
#include "server/design/SampleGame.h"

#include "engine/assets/Resources.h"
#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/DesignIds.h"
#include "schema/ads.pb.h"
#include "schema/authorization.pb.h"
#include "schema/chest.pb.h"
#include "schema/formulas.pb.h"
#include "schema/gameConfig.pb.h"
#include "schema/guild.pb.h"
#include "schema/player.pb.h"
#include "schema/property.pb.h"
#include "schema/structure.pb.h"
#include "server/design/TownWriter.h"

#include <sodium/crypto_generichash.h>

namespace Zavrinto::Server {

using namespace DesignWriter;

namespace {

using Traits = std::initializer_list<std::reference_wrapper<const google::protobuf::Message>>;

// Parsing runs with exceptions off, so a missing file, read as empty text, and broken JSON both
// end up as a discarded value and share the error below.
Json LoadTable(const std::string& name)
{
    const auto text = Engine::Resources::LoadText("balance/" + name);
    Json table = Json::parse(text.value_or(""), nullptr, false);
    if (table.is_discarded())
        throw std::runtime_error(name + ".json is missing or is no JSON.");
    return table;
}

// The traits are held by reference, so temporaries may be passed in the braces: they live until
// the call has returned.
void WriteResource(GameDesignResponse& design, const std::string& name, Traits traits)
{
    ResourceDefinitionDTO resource;
    resource.set_id("resource." + name);
    for (const google::protobuf::Message& trait : traits)
        Append(resource.mutable_traits(), trait);
    Append(design.mutable_content(), resource);
}

void WriteCurrencies(GameDesignResponse& design)
{
    // City carries this change as a trait. It takes one Premium, hence the minus sign.
    InstantBuyTraitDTO forGems;
    *forGems.mutable_resource_change() = Bundle({{"Premium", -1}});
    // SoftCurrency and XP go without this trait; Premium, Special and City share the one default
    // instance.
    const auto& neverNegative = NotSmallerZeroTraitDTO::default_instance();
    WriteResource(design, "SoftCurrency", {IdleResourceTraitDTO::default_instance()});
    WriteResource(design, "Premium", {PremiumTraitDTO::default_instance(), neverNegative});
    WriteResource(design, "Special", {neverNegative});
    WriteResource(design, "City", {PrimaryResourceTraitDTO::default_instance(), neverNegative, forGems});
    WriteResource(design, "XP", {PlayerXpTraitDTO::default_instance()});
    for (const char* feature :
         {"shop", "quarters", "prestiging", "quarter_type_business", "quarter_type_entertainment"})
        WriteResource(design, std::string("unlock_") + feature, {UnlockFeatureTraitDTO::default_instance()});

    // The storage panel needs its set, though this game stores no goods.
    DefinitionSetDTO storage;
    storage.set_definition_id(Game::DefinitionSetConstants::MainStorage);
    Append(design.mutable_content(), storage);

    TimeskipConstantsDefinitionDTO timeskip;
    timeskip.set_definition_id(Timeskip);
    timeskip.set_total_factor(1);
    *timeskip.mutable_resource() = Reference<ResourceDefinitionDTO>(Game::ResourceConstants::Premium);
    Append(design.mutable_content(), timeskip);
}

void WritePlayer(SampleGame& game, const Json& player)
{
    // Start resources stay outside the design, so a change to them leaves the checksum as it is.
    game.StartResources = Bundle(player.at("start"));

    GameConfigDefinitionDTO config;
    config.set_definition_id(Game::GameConfigConstants::Default);
    config.set_prestigeunlocklevel(player.at("prestigeUnlockLevel"));
    config.set_quarterwelcomebackpopuptimeout(player.at("welcomeBackAfterSeconds"));
    *config.mutable_surveyreward() = Bundle(player.at("surveyReward"));
    Append(game.Design.mutable_content(), config);

    // Levels get their number from the row order. The counter goes up before use, so the first row
    // becomes "1", and inserting a row renumbers those after it.
    int number = 0;
    for (const Json& row : player.at("levels")) {
        PlayerLevelDefinitionDTO level;
        level.set_level(std::to_string(++number));
        level.set_xp(row.at("xp"));
        *level.mutable_rewards() = Bundle(row.at("reward"));
        Append(game.Design.mutable_content(), level);
    }
}

// Tables hold prices as positive numbers, while a cost is a negative change: a row with price 500
// and xp 20 gives City -500 and XP 20.
ResourceChangesDTO PriceAndXp(const Json& row)
{
    return Bundle({{"City", -row.at("price").get<std::int64_t>()}, {"XP", row.at("xp")}});
}

// Appends the structure and returns its id, which WriteProperty needs for the slot's reference.
std::string WriteStructure(GameDesignResponse& design, const Json& row)
{
    const std::string name = row.at("name");
    StructureDefinitionDTO structure;
    structure.set_definition_id("structure." + name);
    auto& level = *structure.add_structure_levels();
    level.set_level(1);
    level.set_asset_id(name);
    *level.mutable_resourcechanges() = PriceAndXp(row);
    // The value is another structure's name without the "structure." prefix.
    if (row.contains("needs"))
        *level.add_requirements() = Reference<StructureDefinitionDTO>("structure." + row.value("needs", ""));
    // The target is the suffix of a set that TownWriter gathers, such as "city". With
    // MULTIPLY_INDIVIDUALLY, the value of 2 stands for a doubling.
    if (row.contains("buff")) {
        *level.mutable_bufftargetset() = Reference<DefinitionSetDTO>("set.buffTarget_" + row.value("target", ""));
        BuffDefinitionDTO& buff = *level.add_buff_definitions();
        buff.set_definition_id("buff." + name);
        buff.set_buff_type(EnumNamed<BuffTypesEnum>(row.at("buff")));
        buff.set_calculation_type(MULTIPLY_INDIVIDUALLY);
        buff.set_value(2);
    }
    Append(design.mutable_content(), structure);
    return structure.definition_id();
}

// Writes the structures on the way, then the property, and last a resource whose trait points back
// to the property, so that a bundle can hand the property out.
void WriteProperty(GameDesignResponse& design, const Json& row)
{
    const std::string name = row.at("name");
    PropertyDefinitionDTO property;
    property.set_definition_id("property." + name);
    *property.mutable_resourcechanges() = PriceAndXp(row);
    for (const Json& structure : row.at("structures")) {
        StructureSlotDTO& slot = *property.add_structures();
        // The slot has been added already, so the size minus one is its zero-based position: the
        // first structure gets index 0.
        slot.set_structureslot(Game::BuildingSlotEnumExtensions::FromInt(property.structures_size() - 1));
        *slot.mutable_structuredefinition() = Reference<StructureDefinitionDTO>(WriteStructure(design, structure));
    }
    Append(design.mutable_content(), property);

    PropertyUnlockResourceTraitDTO unlock;
    *unlock.mutable_property() = Reference<PropertyDefinitionDTO>(property.definition_id());
    WriteResource(design, "property_" + name, {unlock});
}

void WriteChest(SampleGame& game, const Json& row, const Json& managers)
{
    const std::string name = row.at("name");
    ChestTraitDTO chest;
    chest.set_type(row.at("type"));
    chest.set_asset_id(chest.type());
    TimerChestTraitDTO timer;
    // Hours are read as a whole number, so 8 becomes 28800 seconds.
    timer.set_timeuntilopen(row.at("hours").get<std::int64_t>() * 3600);
    // Without "next" the chest names itself as its successor, so the chain stays at this chest.
    ChestChainTraitDTO chain;
    *chain.mutable_nextchest() = Reference<ResourceDefinitionDTO>("resource." + row.value("next", name));
    WriteResource(game.Design, name, {chest, timer, chain});

    // One possible content for each of the first managers of the table.
    for (int i = 0; i < row.at("managers"); ++i) {
        // The contents of one chest differ just in whose cards they hold. The count in "managers"
        // may not exceed the manager table, as at() throws past its end; "gems" may be left out
        // and counts as 0.
        ResourceChangesDTO content = Bundle({{"Special", row.at("coins")},
                                             {"card_" + managers.at(i).value("name", ""), row.at("cards")},
                                             {"Premium", row.value("gems", 0)}});
        content.set_asset_id(chest.type());
        // The key has to equal the id that WriteResource gave this chest, since contents are kept
        // by resource id.
        game.ChestContents["resource." + name].push_back(std::move(content));
    }
}

void WriteAd(GameDesignResponse& design, const Json& row)
{
    AdDefinitionDTO ad;
    ad.set_placement(row.at("name"));
    ad.set_definition_id("ads." + ad.placement());
    ad.set_valuemode(EnumNamed<AdsValueMode>(row.at("mode")));
    ad.set_value(row.at("value"));
    // Name, mode and value above must be present, while the durations and intervals may be left
    // out and count as 0.
    ad.set_duration(row.value("duration", 0));
    ad.set_maxtotalduration(row.value("maxTotalDuration", 0));
    ad.set_interval(row.value("interval", 0));
    ad.set_rejectedinterval(row.value("rejectedInterval", 0));
    if (row.contains("resource"))
        *ad.mutable_resource() = Reference<ResourceDefinitionDTO>("resource." + row.value("resource", ""));
    Append(design.mutable_content(), ad);
}

// Chests and ads become part of the design. Offers go to the separate shop message and so stay out
// of the checksum.
void WriteShop(SampleGame& game, const Json& shop, const Json& managers)
{
    for (const Json& chest : shop.at("chests"))
        WriteChest(game, chest, managers);
    for (const Json& ad : shop.at("ads"))
        WriteAd(game.Design, ad);

    ShopPageDTO& page = *game.Shop.add_pages();
    page.set_id("special");
    for (const Json& row : shop.at("offers")) {
        ShopOfferDTO& offer = *page.add_offers();
        // An offer trades Premium for Special: coins 100 and gems 20 give Special 100 and Premium
        // -20.
        offer.set_product_id(row.at("product"));
        *offer.mutable_resource_change() =
            Bundle({{"Special", row.at("coins")}, {"Premium", -row.at("gems").get<int>()}});
    }
}

void WriteGuildRules(GameDesignResponse& design, const Json& guilds)
{
    GuildConfigurationDefinitionDTO config;
    config.set_definition_id("guildConfigurations.default");
    config.set_max_members_count(guilds.at("maxMembers"));
    config.set_auto_join_level(guilds.at("autoJoinLevel"));
    config.set_average_level_close_range(guilds.at("closeLevelRange"));
    // The bounds are generated from the schema, so a sticker added there is allowed without a
    // change here.
    for (int sticker = GuildStickerEnumDTO_MIN; sticker <= GuildStickerEnumDTO_MAX; ++sticker)
        config.add_allowed_stickers(static_cast<GuildStickerEnumDTO>(sticker));
    Append(design.mutable_content(), config);

    RoleDefinitionDTO highest;
    RoleDefinitionDTO* role = nullptr;
    // Ranks nest: the first role fills the outermost message, and each next one becomes the
    // lower_rank of the one before. Roles a, b and c give a holding b holding c, so the order in
    // which items() yields them decides the ranking.
    for (const auto& [id, permissions] : guilds.at("roles").items()) {
        role = role ? role->mutable_lower_rank() : &highest;
        role->set_definition_id(id);
        for (const Json& permission : permissions)
            role->add_permission(permission.get<std::string>());
    }
    Append(design.mutable_content(), highest);
}

std::string ChecksumOf(const GameDesignResponse& design)
{
    // The order of the content is part of these bytes, so the same definitions written in another
    // order give another checksum.
    const std::string bytes = design.SerializeAsString();
    // The minimum length is 16 bytes, which makes 32 hex digits. The "02" in the format keeps
    // leading zeros: a byte of 10 becomes "0a".
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

} // namespace

// The try spans the whole function, so a key that at() doesn't find deep inside a writer also
// reaches the caller as one error that names the folder.
SampleGame LoadSampleGame()
try {
    const Json player = LoadTable("player");
    const Json managers = LoadTable("managers");

    SampleGame game;
    WriteCurrencies(game.Design);
    WritePlayer(game, player);
    TownWriter(game.Design, LoadTable("quarters"), LoadTable("buildings"), managers, player.at("prestigeUnlockLevel"))
        .Write();
    // The loop keeps the temporary table alive while it runs. Calling at() on the temporary here
    // would give a reference into it, which before C++23 wouldn't keep the table alive.
    for (const Json& property : LoadTable("properties"))
        WriteProperty(game.Design, property);
    // The shop gets the inner array, because WriteChest picks managers by position.
    WriteShop(game, LoadTable("shop"), managers.at("managers"));
    WriteGuildRules(game.Design, LoadTable("guilds"));
    // The checksum field is still unset while the hash is computed. Content appended after this
    // line wouldn't be covered.
    game.Design.set_checksum(ChecksumOf(game.Design));
    return game;
} catch (const std::exception& exception) {
    throw std::runtime_error(fmt::format("The balance tables in {} can't be used: {}",
                                         (Engine::Resources::Folder() / "balance").string(), exception.what()));
}

} // namespace Zavrinto::Server
