/*
 * Handles a player's calls on the city: building, collecting from and prestiging quarters, owning
 * properties and building structures on them. The handlers check the request against the player's
 * state and the design data, throw a Refusal at the first broken rule, and change the state in
 * place. BuildQuarter and PrestigeQuarter both pass RequireNothingUnfinished before
 * Quarters::BeginStage, so only one quarter at a time is under construction.
 */
#include "game/design/definitions/PropertyDefinition.h"
#include "game/design/definitions/QuarterComponents.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/design/definitions/Requirements.h"
#include "game/design/definitions/StructureDefinition.h"
#include "server/api/GameApi.h"
#include "server/calls/Calls.h"
#include "server/ledger/Quarters.h"

namespace Zavrinto::Server {

using namespace Game;

namespace {

// The player has a single city, so the id in a request selects nothing and only has to match.
CityDTO& CityOf(Player& player, const std::string& cityId)
{
    if (cityId != player.State.City.definition_id())
        throw Refusal(NOT_FOUND, "The city was not found.");
    return player.State.City;
}

// A template because collecting and prestiging have request types of their own, which name the
// city and the quarter by the same fields.
template <class Request>
QuarterDTO& CompleteQuarterOf(Player& player, const Request& request)
{
    auto& quarters = *CityOf(player, request.city_definition_id()).mutable_quarters();
    QuarterDTO& quarter = Found(FindById(quarters, request.quarter_definition_id()), "The quarter");
    if (quarter.state() != COMPLETE)
        throw Refusal(NOT_FINISHED, "The quarter is not complete.");
    return quarter;
}

void RequireNothingUnfinished(Player& player)
{
    if (player.UnfinishedQuarter())
        throw Refusal(NOT_ALLOWED, "Another quarter is under construction.");
}

void RequirePlayerLevelFor(const Player& player, const QuarterPrestigeDefinition& stage)
{
    const auto* construction = stage.GetComponent<ConstructionDefinition>();
    // A stage without a construction component, or whose construction asks for no level, is open
    // to players of any level.
    const auto* requirement = construction ? construction->Start.GetRequirement<LevelRequirement>() : nullptr;
    if (requirement && player.State.Profile.level() < requirement->Min)
        throw Refusal(REQUIREMENT_NOT_MET, "The player's level is too low.");
}

void BuildQuarter(Player& player, const BuildQuarterRequest& request)
{
    const CityDTO& city = CityOf(player, request.city_definition_id());
    const auto& definition = player.Catalogue().Get<QuarterDefinition>(request.quarter_definition_id());
    if (FindById(city.quarters(), definition.DefinitionId))
        throw Refusal(NOT_ALLOWED, "The quarter is built already.");
    // The quarter before it only has to exist here. If it is still being built,
    // RequireNothingUnfinished refuses the call next.
    if (definition.RequiredQuarter && !FindById(city.quarters(), definition.RequiredQuarter->DefinitionId))
        throw Refusal(REQUIREMENT_NOT_MET, "The quarter before it is not built.");
    RequireNothingUnfinished(player);

    // The quarter is added before the level check because StageOf needs a quarter to find the
    // stage. A refusal after this point leaves nothing behind, since the ledger is saved only
    // after the handler.
    QuarterDTO& quarter = Quarters::Add(player, definition);
    RequirePlayerLevelFor(player, player.StageOf(quarter));
    Quarters::BeginStage(player, quarter);
}

void CollectFromQuarter(Player& player, const CollectFromQuarterRequest& request)
{
    Quarters::CollectCityIncome(player, CompleteQuarterOf(player, request));
}

void PrestigeQuarter(Player& player, const PrestigeQuarterRequest& request)
{
    QuarterDTO& quarter = CompleteQuarterOf(player, request);
    RequireNothingUnfinished(player);
    // Income is collected while the quarter is still at its old stage, because the collection time
    // is reset below. The limit itself counts as enough: with a minimum of 100, a due amount of
    // 100 is collected, but 99 is not and lapses with the reset.
    const auto* production = player.StageOf(quarter).QuarterProductionDefinition;
    if (production && Quarters::CityIncomeDue(player, quarter) >= production->MinimumHarvestAmount)
        Quarters::CollectCityIncome(player, quarter);

    // Raised first so that StageOf gives the next stage, which must be the one the client named.
    // As in BuildQuarter, a refusal from here on is never saved.
    quarter.set_prestigelevel(quarter.prestigelevel() + 1);
    const QuarterPrestigeDefinition& stage = player.StageOf(quarter);
    if (stage.DefinitionId != request.prestige_definition_id())
        throw Refusal(NOT_ALLOWED, "That is not the quarter's next stage.");
    RequirePlayerLevelFor(player, stage);

    // The quarter starts over in place: it keeps its entry and its new prestige level, but loses
    // its buildings and its currency, and both of its clocks restart now.
    quarter.set_state(PRESTIGING);
    quarter.clear_buildings();
    SetIdleCurrency(quarter, Modules::IdleNumber::Zero);
    *quarter.mutable_last_update() = player.Timestamp();
    *quarter.mutable_last_production_collected() = player.Timestamp();
    Quarters::BeginStage(player, quarter);
}

void BuildProperty(Player& player, const BuildPropertyRequest& request)
{
    CityDTO& city = CityOf(player, request.city_definition_id());
    const auto& definition = player.Catalogue().Get<PropertyDefinition>(request.property_definition_id());
    // A property is known by its definition id, so the city can own each one once.
    if (FindById(city.properties(), definition.DefinitionId))
        throw Refusal(NOT_ALLOWED, "The property is owned already.");

    player.Apply(definition.ResourceChanges);
    PropertyDTO& property = *city.add_properties();
    property.set_definition_id(definition.DefinitionId);
    property.set_city_definition_id(city.definition_id());
}

void BuildStructure(Player& player, const BuildStructureRequest& request)
{
    const std::string& propertyId = request.property_definition_id();
    PropertyDTO& property = Found(FindById(*player.State.City.mutable_properties(), propertyId), "The property");
    const auto* slot =
        player.Catalogue().Get<PropertyDefinition>(propertyId).GetStructureSlotDefinition(request.slot());
    const StructureDefinition& definition = *Found(slot, "The slot").StructureDefinition;
    if (FindById(property.structures(), definition.DefinitionId))
        throw Refusal(NOT_ALLOWED, "The slot is taken.");

    // A new structure takes its price and its requirements from the start level. Only structures
    // on the same property meet those requirements; the same structure on another property does
    // not count.
    const StructureLevelDefinition& level = definition.GetLevelDefinition(StructureDefinition::StructureStartLevel);
    for (const StructureDefinition* required : level.Requirements) {
        if (!FindById(property.structures(), required->DefinitionId))
            throw Refusal(REQUIREMENT_NOT_MET, "Another structure must be built first.");
    }

    player.Apply(level.ResourceChanges);
    StructureDTO& structure = *property.add_structures();
    structure.set_definition_id(definition.DefinitionId);
    structure.set_level(StructureDefinition::StructureStartLevel);
}

/// The client can ask to finish a timed upgrade, but has no way to start one.
void FinishUpgrade(GameCall&)
{
    throw Refusal(NOT_FOUND, "No upgrade is running.");
}

} // namespace

void InstallCityCalls(GameApi& api)
{
    api.AddAction(EndpointId::QuarterBuild, &BuildQuarter);
    api.AddAction(EndpointId::QuarterCollect, &CollectFromQuarter);
    api.AddAction(EndpointId::QuarterPrestige, &PrestigeQuarter);
    api.AddAction(EndpointId::PropertyBuild, &BuildProperty);
    api.AddAction(EndpointId::StructureBuild, &BuildStructure);
    api.Add(EndpointId::UpgradeFinish, CallKind::Command, &FinishUpgrade);
    api.Add(EndpointId::UpgradeInstantFinish, CallKind::Command, &FinishUpgrade);
}

} // namespace Zavrinto::Server
