/*
 * Maps each type of design message to the functions that handle it. Add and AddOne derive an entry
 * from a parser class and a message class at compile time, MakeTable lists the pairs, and
 * FindParser looks them up by message type. An entry can parse a message and, for definitions with
 * an id, also get or create one from the id alone. The table is built on the first lookup and is
 * only read after that.
 */
#include "game/design/parsers/ParserTable.h"

#include "game/design/parsers/BuffDefinitionParser.h"
#include "game/design/parsers/BuildingDefinitionParser.h"
#include "game/design/parsers/CityParsers.h"
#include "game/design/parsers/ConfigurationParsers.h"
#include "game/design/parsers/GeneralDefinitionParser.h"
#include "game/design/parsers/ManagerDefinitionParser.h"
#include "game/design/parsers/PlayerDefinitionParser.h"
#include "game/design/parsers/ProcessParsers.h"
#include "game/design/parsers/ProductionParsers.h"
#include "game/design/parsers/PropertyParsers.h"
#include "game/design/parsers/QuestlineDefinitionParser.h"
#include "game/design/parsers/ResourceDefinitionParser.h"
#include "game/design/parsers/UpgradeDefinitionParser.h"

#include <unordered_map>

namespace Zavrinto::Game {

namespace {

using Table = std::unordered_map<const Wire::MessageType*, ParserEntry>;

/// Enters the overload of Parser::Parse that takes a Dto. One that is missing or gives no definition does not compile.
template <std::derived_from<AbstractDefinitionParser> Parser, std::derived_from<Wire::Message> Dto>
void AddOne(Table& table)
{
    using Definition = std::remove_cvref_t<decltype(*std::declval<Parser>().Parse(std::declval<Dto>()))>;
    // Definition is the type that Parse points to, without const and reference: RoleDefinition for
    // RoleDefinitionDTO. The expression in decltype is never run; it only picks the overload.
    static_assert(std::derived_from<Definition, IGameDefinition>, "Invalid definition parser: it gives no definition.");

    // A generated message class has one descriptor, so its address can serve as the key. Assigning
    // an empty entry means that a type listed twice keeps only its last parser.
    ParserEntry& entry = table[Dto::descriptor()] = {};
    // The lambda captures nothing, which lets it convert to the plain function pointer in
    // ParserEntry. Parser and Dto are fixed by the template instead.
    entry.Parse = [](GameDefinitionParserService& service, const Wire::Message& message) -> const IGameDefinition* {
        // The parser is a temporary that ends with this call, so the returned definition must not
        // live inside it. The cast throws std::bad_cast if the message is not a Dto, so callers
        // must use the entry found for the type of that same message.
        return Parser(service).Parse(dynamic_cast<const Dto&>(message));
    };
    // Only a concrete type can be created from an id. DefinitionReferenceDTO gives a bare
    // GameDefinition and Any gives an IGameDefinition, so for both of them GetOrCreate stays null.
    if constexpr (std::derived_from<Definition, GameDefinition> && !std::same_as<Definition, GameDefinition>) {
        entry.GetOrCreate = [](GameDefinitionModel& model, std::string_view definitionId) -> const GameDefinition* {
            return model.GetOrCreate<Definition>(definitionId);
        };
    }
}

// The fold calls AddOne once per message type, from left to right, so one line below can enter a
// whole family of messages for the same parser.
template <class Parser, class... Dtos>
void Add(Table& table)
{
    (AddOne<Parser, Dtos>(table), ...);
}

// A new message type needs a line here as well as its Parse overload; until then FindParser gives
// null for it.
Table MakeTable()
{
    Table table;
    Add<AnyParser, google::protobuf::Any>(table);
    Add<GeneralDefinitionParser, DefinitionReferenceDTO, DefinitionSetDTO>(table);
    Add<ResourceDefinitionParser, ResourceDefinitionDTO, InstantBuyTraitDTO, NotSmallerZeroTraitDTO, PremiumTraitDTO,
        PlayerXpTraitDTO, PrimaryResourceTraitDTO, IdleResourceTraitDTO, UnlockFeatureTraitDTO, ChestTraitDTO,
        ChestChainTraitDTO, TimerChestTraitDTO>(table);

    Add<ProcessDefinitionParser, ProcessDefinitionDTO>(table);
    Add<ConstructionDefinitionParser, ConstructionDefinitionDTO>(table);
    Add<FormulasDefinitionParser, TimeskipConstantsDefinitionDTO>(table);

    Add<CityDefinitionParser, CityDefinitionDTO>(table);
    // ProductionDefinitionDTO is handled by the quarter parser. ProductionDefinitionParser,
    // further down, takes the messages about slots.
    Add<QuarterDefinitionParser, QuarterDefinitionDTO, QuarterPrestigeDefinitionDTO, QuarterProductionDefinitionDTO,
        ProductionDefinitionDTO, AddQuarterActionDTO>(table);
    Add<CategoryDefinitionParser, CategoryDefinitionDTO>(table);
    Add<MainQuarterDefinitionParser, MainQuarterLevelDefinitionDTO, MainQuarterLevelRequirementDTO>(table);
    Add<BuildingDefinitionParser, BuildingDefinitionDTO, BuildingMilestoneRewardListDTO>(table);
    Add<PropertyDefinitionParser, PropertyDefinitionDTO, PropertyUnlockResourceTraitDTO>(table);
    // The table passes nothing but the message, so a slot that arrives this way takes the overload
    // without a property.
    Add<StructureDefinitionParser, StructureDefinitionDTO, StructureSlotDTO>(table);

    Add<BuffDefinitionParser, BuffDefinitionDTO>(table);
    Add<ManagerDefinitionParser, ManagerDefinitionDTO, ManagerResourceTraitDTO, AutomationRequirementDefinitionDTO>(
        table);
    Add<ProductionDefinitionParser, ProductionSpotRequirementDTO, ProductionSlotDefinitionDTO,
        ProductiveComponentDefinitionDTO>(table);
    Add<RecipeDefinitionParser, RecipeDefinitionDTO, RecipeUnlockedRequirementDTO>(table);
    Add<UpgradeDefinitionParser, UpgradeDefinitionDTO, UpgradeComponentDefinitionDTO, UpgradeStatsDefinitionDTO,
        UpgradeLevelsDefinitionDTO>(table);

    Add<QuestlineDefinitionParser, QuestlineDefinitionDTO, QuestComponentDTO, QuarterFinishRequirementDTO,
        AchieveBuildingMilestoneTaskAbsoluteDTO, AchieveBuildingsMilestoneTaskAbsoluteDTO,
        AutomateBuildingTaskAbsoluteDTO, HaveBuildingTaskAbsoluteDTO, UpgradeBuildingTaskAbsoluteDTO,
        UpgradeBuildingsTaskAbsoluteDTO, UpgradeManagerTaskAbsoluteDTO, UpgradeManagerTaskRelativeDTO,
        UpgradeManagersTaskRelativeDTO, GetResourceTaskRelativeDTO, GetDynamicResourceTaskRelativeDTO,
        SpendResourceTaskRelativeDTO, GetManagerCardsTaskRelativeDTO>(table);
    Add<PlayerDefinitionParser, PlayerLevelDefinitionDTO, LevelRequirementDTO, EntityBelongsToPlayerRequirementDTO>(
        table);

    Add<GameConfigDefinitionParser, GameConfigDefinitionDTO>(table);
    Add<AdDefinitionParser, AdDefinitionDTO>(table);
    Add<GuildDefinitionParser, GuildConfigurationDefinitionDTO>(table);
    Add<AuthorizationDefinitionParser, RoleDefinitionDTO>(table);
    return table;
}

} // namespace

const ParserEntry* FindParser(const Wire::MessageType& type)
{
    // C++ initialises a local static once, even if several threads arrive together. The table does
    // not change afterwards, so the entry pointers handed out stay valid until the program shuts
    // down.
    static const Table table = MakeTable();
    // Compares the address of the descriptor, not the name of the message.
    const auto found = table.find(&type);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace Zavrinto::Game
