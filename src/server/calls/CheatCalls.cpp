/*
 * Lets a developer change a player's game through named cheats, and set up a player in a chosen
 * state. ListCheats pairs each announced offer with its function: AnnounceCheats sends the offers
 * at startup, and RunCheat finds one by type, lays the request's arguments over the announced
 * defaults and runs it on the caller. PreparePlayer is the other way in, and the ordinary startup
 * follows it. The calls are installed in every mode, so each of these entry points checks
 * Options.Dev for itself.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "game/design/DesignIds.h"
#include "game/design/definitions/CityDefinition.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/tutorial/TutorialKeys.h"
#include "game/network/wire/DtoConverterHelper.h"
#include "schema/modules/cheat.pb.h"
#include "schema/player.pb.h"
#include "server/Backend.h"
#include "server/calls/Calls.h"
#include "server/ledger/Levels.h"
#include "server/ledger/Quarters.h"

namespace Zavrinto::Server {

using namespace Game;
using Modules::IdleNumber;

namespace {

/// By key: what the request sent, over the announced defaults.
using Arguments = std::map<std::string, std::string>;

/// A cheat as it is announced, and what it does. Like any action it sends no state back but chests, because the
/// console has changed the client's model already.
struct Cheat {
    // Its parameters are both what the client is offered and the defaults that ArgumentsOf starts
    // from.
    CheatDTO Offer;
    // It may read with at() just the keys that its own Offer announces, because ArgumentsOf has
    // filled in each of those. Reading a key that is not announced would throw std::out_of_range
    // when the request leaves it out.
    void (*Run)(Player&, const Arguments&);
};

// The keys are shared by the offers in ListCheats and the functions that read the arguments, so a
// key changed here changes on both sides at once.
constexpr char ChestId[] = "entity-id";
constexpr char SecondsLeft[] = "left-timer-seconds";
constexpr char CityId[] = "cityDefinition";
constexpr char QuarterId[] = "quarterDefinition";
constexpr char ActiveQuarterId[] = "active-quarter-id";
constexpr char ResourceId[] = "definition-id";
constexpr char Amount[] = "amount";

// Stands in for an entity id and picks the chest that can be opened soonest. It is also the
// announced default.
constexpr std::int64_t NextChest = 0;
/// As in "AB". A longer unit could overflow the exponent.
constexpr std::size_t MaxUnitLetters = 2;

std::int64_t ReadInteger(const std::string& text)
{
    const auto number = Engine::Strings::ParseNumber<std::int64_t>(text);
    if (!number)
        throw Refusal(NOT_ALLOWED, "'" + text + "' is not a whole number.");
    return *number;
}

/// The client writes it for the player to read, such as "-1.5K", and in German with a comma.
IdleNumber ReadIdleNumber(const std::string& text)
{
    // Made once for both ways of failing: too many letters, and text that IdleNumber does not
    // take.
    const Refusal malformed(NOT_ALLOWED, "'" + text + "' is not an amount.");
    // The parameter is an unsigned char because std::isalpha is undefined for negative values,
    // which a plain char can have outside ASCII.
    const auto isLetter = [](unsigned char character) { return std::isalpha(character) != 0; };
    // Counted before the number is parsed, so an oversized unit never gets that far: "-1.5K" has
    // one letter and "2AB" two, but "1ABC" is refused.
    if (std::cmp_greater(std::ranges::count_if(text, isLetter), MaxUnitLetters))
        throw malformed;
    try {
        // A comma is taken as the decimal mark, so "1,5K" is read as "1.5K".
        return IdleNumber(Engine::Strings::ReplaceAll(text, ",", "."));
    } catch (const std::exception&) {
        throw malformed;
    }
}

void SetChestTimer(Player& player, const Arguments& arguments)
{
    auto& chests = *player.State.Chests.mutable_chests();
    const std::int64_t id = ReadInteger(arguments.at(ChestId));
    const auto dueTime = [](const ChestDTO& chest) { return DtoConverterHelper::ToDateTime(chest.openableat()); };
    // Both searches give end() when they find nothing, min_element for an empty list too, so the
    // one check below covers a player without chests as well as an unknown id.
    const auto chest = id == NextChest ? std::ranges::min_element(chests, {}, dueTime)
                                       : std::ranges::find(chests, id, &ChestDTO::entity_id);
    if (chest == chests.end())
        throw Refusal(NOT_FOUND, "The chest was not found.");

    // A negative wait counts as 0, so -5 makes the chest due at once. The changed chest also goes
    // into NewChests, since chests are the one thing that a cheat sends back.
    const auto seconds = static_cast<double>(std::max<std::int64_t>(0, ReadInteger(arguments.at(SecondsLeft))));
    *chest->mutable_openableat() = DtoConverterHelper::ToTimestamp(player.ServerTime().AddSeconds(seconds));
    *player.NewChests.add_chests() = *chest;
}

void DeleteCityQuarters(Player& player, const Arguments& arguments)
{
    // The offer lists every city in the design data, but the player has just one, so choosing
    // another is refused.
    if (arguments.at(CityId) != player.State.City.definition_id())
        throw Refusal(NOT_FOUND, "The city was not found.");
    player.State.City.clear_quarters();
    // The quest state goes along with the quarters and is emptied as a whole.
    player.State.Quests.Clear();
}

void DeleteQuarterBuildings(Player& player, const Arguments& arguments)
{
    // Only the buildings go. The quarter keeps its state, its prestige level and its currency.
    player.Quarter(arguments.at(QuarterId)).clear_buildings();
}

void CompleteQuarter(Player& player, const Arguments& arguments)
{
    QuarterDTO& quarter = player.Quarter(arguments.at(QuarterId));
    // Quarters::Complete is run only on a quarter that is not complete yet, here as in
    // FinishQuartersOf.
    if (quarter.state() == COMPLETE)
        throw Refusal(NOT_ALLOWED, "The quarter is complete already.");
    Quarters::Complete(player, quarter);
}

void IncreaseLevel(Player& player, const Arguments&)
{
    Levels::Raise(player);
}

void ChangeResource(Player& player, const Arguments& arguments)
{
    const auto& resource = player.Catalogue().Get<ResourceDefinition>(arguments.at(ResourceId));
    // What is taken is limited to what the player has, so the balance stops at zero: with 300
    // owned, -1000 becomes -300, while a positive amount passes unchanged.
    player.Apply(resource, std::max(ReadInteger(arguments.at(Amount)), -player.Amount(resource.DefinitionId)));
}

void ChangeIdleResource(Player& player, const Arguments& arguments)
{
    // The offer gives a single default for this key, but a request may send any value over it, so
    // the id has to be checked.
    if (arguments.at(ResourceId) != player.Catalogue().IdleResource().DefinitionId)
        throw Refusal(NOT_FOUND, "That is not the idle resource.");
    // A negative amount takes the same path as a gain, which is how this cheat takes currency
    // away.
    player.EarnIdleCurrency(player.Quarter(arguments.at(ActiveQuarterId)), ReadIdleNumber(arguments.at(Amount)));
}

CheatParamDTO Parameter(const char* key, const std::string& defaultValue)
{
    CheatParamDTO parameter;
    parameter.set_key(key);
    parameter.set_value(defaultValue);
    return parameter;
}

/// A parameter that offers every definition of a class.
template <class Definition>
CheatParamDTO Choice(const GameCatalogue& catalogue, const char* key, const std::string& defaultId)
{
    CheatParamDTO parameter = Parameter(key, defaultId);
    for (const Definition* definition : catalogue.Definitions().GetAll<Definition>())
        parameter.add_valid_values(definition->DefinitionId);
    return parameter;
}

CheatDTO Offer(const char* type, const char* description, std::initializer_list<CheatParamDTO> parameters = {})
{
    CheatDTO offer;
    offer.set_type(type);
    offer.set_description(description);
    offer.mutable_parameters()->Add(parameters.begin(), parameters.end());
    return offer;
}

// Built anew for each use, because the defaults and the valid values come from the catalogue. The
// order here is the order in which the cheats are announced.
std::vector<Cheat> ListCheats(const GameCatalogue& catalogue)
{
    const std::string& firstQuarter = catalogue.City().InitialQuarter->DefinitionId;
    const auto city = Choice<CityDefinition>(catalogue, CityId, catalogue.City().DefinitionId);
    // This choice and the next offer the same quarters under different keys, since the idle
    // currency cheat reads its quarter under a key of its own.
    const auto quarter = Choice<QuarterDefinition>(catalogue, QuarterId, firstQuarter);
    const auto activeQuarter = Choice<QuarterDefinition>(catalogue, ActiveQuarterId, firstQuarter);
    const auto resource = Choice<ResourceDefinition>(catalogue, ResourceId, ResourceConstants::Premium);
    // Shares its key with the choice above but lists no valid values, because its cheat accepts
    // only this one resource.
    const auto idleResource = Parameter(ResourceId, catalogue.IdleResource().DefinitionId);
    return {
        {Offer("set-chest-timer", "Sets a chest's wait. Chest 0 is the next one.",
               {Parameter(ChestId, "0"), Parameter(SecondsLeft, "0")}),
         &SetChestTimer},
        {Offer("delete-city-quarters", "Removes every quarter. Shows after a restart.", {city}), &DeleteCityQuarters},
        {Offer("delete-quarter-buildings", "Empties a quarter. Shows after a restart.", {city, quarter}),
         &DeleteQuarterBuildings},
        {Offer("complete-quarter", "Completes a quarter. Shows after a restart.", {quarter}), &CompleteQuarter},
        {Offer("increase-level", "Raises the player's level. Shows after a restart."), &IncreaseLevel},
        {Offer("resource", "Adds or takes a resource. Shows after a restart.", {resource, Parameter(Amount, "1000")}),
         &ChangeResource},
        {Offer("idle-resource", "Adds or takes a quarter's currency. Restart at once to keep it.",
               {idleResource, Parameter(Amount, "1K"), activeQuarter}),
         &ChangeIdleResource},
    };
}

Arguments ArgumentsOf(const CheatDTO& offer, const CheatDTO& request)
{
    Arguments arguments;
    // The offer is read first and the request second, so a value that was sent replaces the
    // default of the same key. A "resource" request with only an amount of 5 gives 5 of the
    // premium resource. Keys that no offer announces enter the map too, but no cheat reads them.
    for (const CheatDTO* source : {&offer, &request}) {
        for (const CheatParamDTO& parameter : source->parameters())
            arguments[parameter.key()] = parameter.value();
    }
    return arguments;
}

void RunCheat(GameCall& call, const CheatDTO& request)
{
    if (!call.Server.Options.Dev)
        throw Refusal(NOT_ALLOWED, "Cheats need a server that was started with --dev.");

    // The caller's ledger is loaded only once a type has matched, so an unknown cheat is refused
    // without loading it.
    for (const Cheat& cheat : ListCheats(call.Server.Catalogue)) {
        if (cheat.Offer.type() == request.type())
            return cheat.Run(call.Caller(), ArgumentsOf(cheat.Offer, request));
    }
    throw Refusal(NOT_FOUND, "There is no cheat '" + request.type() + "'.");
}

/// How many quarters, in the order of the design data, each player preset has complete.
constexpr std::pair<std::string_view, std::size_t> Presets[] = {
    {PlayerPresetConstants::Quarter1Finished, 1},   {PlayerPresetConstants::Quarter2Finished, 2},
    {PlayerPresetConstants::Quarter3Finished, 3},   {PlayerPresetConstants::Quarter6Finished, 6},
    {PlayerPresetConstants::Quarter10Finished, 10}, {PlayerPresetConstants::Quarter13Finished, 13},
};

/// Builds what is missing and completes what is not, as the complete-quarter cheat does.
void FinishQuartersOf(Player& player, const std::string& presetId)
{
    const auto preset = std::ranges::find(Presets, presetId, [](const auto& entry) { return entry.first; });
    if (preset == std::end(Presets))
        throw Refusal(NOT_FOUND, "There is no player preset '" + presetId + "'.");
    const auto definitions = player.Catalogue().Definitions().GetAll<QuarterDefinition>();
    // Checked before anything is changed, and it keeps the loop inside the list: a preset with 10
    // finished quarters needs at least 10 definitions.
    if (definitions.size() < preset->second)
        throw Refusal(NOT_FOUND, "The design data has fewer quarters than " + presetId + " finishes.");

    for (std::size_t index = 0; index < preset->second; ++index) {
        const QuarterDefinition& definition = *definitions[index];
        // A missing quarter goes straight to Quarters::Add, past the checks that BuildQuarter
        // makes of the quarter before it, the player's level and unfinished construction.
        auto& quarters = *player.State.City.mutable_quarters();
        const auto found = std::ranges::find(quarters, definition.DefinitionId, &QuarterDTO::definition_id);
        QuarterDTO& quarter = found != quarters.end() ? *found : Quarters::Add(player, definition);
        if (quarter.state() != COMPLETE)
            Quarters::Complete(player, quarter);
    }
}

/// A new player as a developer asked for it. Each step leaves done what is done, so a repeated call changes nothing.
void PreparePlayer(GameCall& call, const CheatStartupRequest& request)
{
    if (!call.Server.Options.Dev)
        throw Refusal(NOT_ALLOWED, "Cheats need a server that was started with --dev.");
    Player& player = call.Caller();
    // An empty city id means that the request does not ask for a particular city.
    if (!request.city_definition_id().empty() && request.city_definition_id() != player.State.City.definition_id())
        throw Refusal(NOT_FOUND, "The city was not found.");

    if (!request.preset_definition_id().empty())
        FinishQuartersOf(player, request.preset_definition_id());
    // Levels are raised one call at a time, as by the increase-level cheat, and never lowered: a
    // player at level 8 stays there when level 5 is asked for.
    while (player.State.Profile.level() < request.initial_level())
        Levels::Raise(player);

    PlayerChangedResponse& profile = player.State.Profile;
    for (const std::string& tutorial : request.skip_tutorial()) {
        // Parsed only to check the name; what is stored is the text as it was sent. None has to be
        // refused separately, because it is a member of the enum and not a tutorial.
        const auto key = Engine::ParseEnum<TutorialKeys>(tutorial);
        if (!key || *key == TutorialKeys::None)
            throw Refusal(NOT_FOUND, "There is no tutorial '" + tutorial + "'.");
        // A tutorial that is listed already is not added again, which keeps a repeated call from
        // lengthening the list.
        if (std::ranges::count(profile.finished_tutorials(), tutorial) == 0)
            profile.add_finished_tutorials(tutorial);
        profile.clear_tutorial_restore_point();
    }
}

void AnnounceCheats(GameCall& call)
{
    // Returns quietly where the cheat calls refuse, because this section is part of every player's
    // startup, whatever the mode.
    if (!call.Server.Options.Dev)
        return;

    CheatResponse response;
    for (const Cheat& cheat : ListCheats(call.Server.Catalogue))
        *response.add_cheats() = cheat.Offer;
    call.Send(response);
}

} // namespace

void InstallCheatCalls(GameApi& api)
{
    api.Add<CheatDTO>(EndpointId::DevCheat, CallKind::Action, &RunCheat);
    // The lambda holds a reference to api, so it must not run after that object is gone. The
    // player is prepared before the startup runs, so that the startup answer is built from the
    // prepared state.
    api.Add<CheatStartupRequest>(EndpointId::DevCheatStartup, CallKind::Repeatable,
                                 [&api](GameCall& call, const CheatStartupRequest& request) {
                                     PreparePlayer(call, request);
                                     api.RunStartup(call);
                                 });
    api.AddStartupSection(&AnnounceCheats);
}

} // namespace Zavrinto::Server
