/*
 * Gives and takes currencies, manager cards and experience from the console. Integer resources go
 * through CheatResource, which sends the request and then predicts the change locally; a quarter's
 * soft currency goes through the two-argument CheatSoftCurrency, which changes the quarter,
 * publishes the change and then sends. Both send through RequestCheat. Amounts are signed, so
 * emptying a balance uses the same paths with the current amount negated.
 */
#include "game/devtools/console/ResourceConsoleActions.h"

#include "engine/core/Log.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/features/cheats/CheatRequests.h"
#include "game/features/city/CityVO.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/idle/IdleMessages.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/resources/IResourceService.h"
#include "game/network/INetworkGateway.h"
#include "game/shell/DPL.h"
#include "schema/gamedesign-enums.pb.h"
#include "schema/synchronization.pb.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

using Modules::IdleNumber;

namespace {

// The labels in AddActions spell out several of these amounts, so a changed value needs its label
// changed too.
constexpr std::int64_t SomeSoftCurrency = 1000;
constexpr std::int64_t TonsOfSoftCurrency = 10'000'000;
constexpr std::int64_t SomeCurrency = 1000;
constexpr std::int64_t TonsOfCityCurrency = 10'000'000;
constexpr std::int64_t ManagerCards = 10;
/// 10^30: one at the tenth power of a thousand.
constexpr int RichMagnitude = 10;
// The rich amounts are added to what the player has; they are not target balances.
constexpr std::int64_t RichCity = 10'000'000;
constexpr std::int64_t RichSpecial = 50'000;
constexpr std::int64_t RichPremium = 7'000;

// What MakeMeBroke empties through CheatResource. Soft currency is absent because it is kept per
// quarter and handled there.
constexpr const char* Currencies[] = {ResourceConstants::City, ResourceConstants::Special, ResourceConstants::Premium};

} // namespace

void ResourceConsoleActions::AddActions()
{
    using Self = ResourceConsoleActions;
    Add("Currency: Make me rich", &Self::MakeMeRich);
    Add("Currency: Make me broke", &Self::MakeMeBroke);
    // The name is overloaded; the cast names the form without parameters, which acts on the
    // selected quarter.
    Add("Currency: Add 1000 SoftCurrency", static_cast<void (Self::*)()>(&Self::CheatSoftCurrency));
    Add("Currency: Add 10000000 SoftCurrency", &Self::CheatTonsSoftCurrency);
    Add("Currency: Add 1000 SpecialCurrency", &Self::CheatSpecialCurrency);
    Add("Currency: Add 10000000 CityCurrency", &Self::CheatCityCurrency);
    Add("Currency: Add 1000 HardCurrency", &Self::CheatHardCurrency);
    Add("Inventory: Add 10 manager cards", &Self::CheatManagerCards);
    Add("Player Level: Max XP for level", &Self::IncreaseXp);
}

void ResourceConsoleActions::CheatResource(const std::string& resourceId, std::int64_t amount)
{
    // The same text serves the request and the log, so a taken amount such as -500 keeps its sign
    // in both.
    const std::string amountText = std::to_string(amount);
    RequestCheat("resource", {{"definition-id", resourceId}, {"amount", amountText}},
                 "Cheated " + amountText + " of " + resourceId);

    const auto* definition = DPL::GameDefinitionDataProvider().Get<ResourceDefinition>(resourceId);
    // The local prediction follows at once and does not wait for the server's reply.
    _resourceService.PredictResourceChange(
        ResourceVO{.DefinitionId = resourceId, .ResourceDefinition = definition, .Amount = amount}, true);
}

void ResourceConsoleActions::CheatSoftCurrency(const QuarterPtr& quarter, IdleNumber amount)
{
    // Changed before the message is published, so subscribers that read the quarter see the new
    // amount, with the difference in Change.
    quarter->IdleResource.AddAmount(amount);
    _messageHubService.Publish(IdleMessages::ResourceUpdatedMessage{.Quarter = quarter, .Change = amount});

    // A resource without a definition gives an empty id. The const reference keeps the temporary
    // string alive until the function ends.
    const std::string& currencyId =
        quarter->IdleResource.Definition ? quarter->IdleResource.Definition->DefinitionId : std::string();
    const std::string amountText = amount.ToString();
    RequestCheat(
        "idle-resource",
        {{"definition-id", currencyId}, {"amount", amountText}, {"active-quarter-id", quarter->DefinitionId()}},
        "Cheated " + amountText + " of " + currencyId);
}

void ResourceConsoleActions::RequestCheat(const std::string& cheat, const CheatParameters& parameters,
                                          std::string successLog)
{
    // The text is moved into the callback, which then owns it and does not depend on this
    // function's parameter when it runs.
    _networkGateway.IdleRequest(CheatRequests::Call(cheat, parameters), CheatRequests::DeviceTimeSyncData(),
                                {this, [successLog = std::move(successLog)] { Engine::Log::Info(successLog); }});
}

void ResourceConsoleActions::MakeMeRich()
{
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    if (!city)
        return;
    // Soft currency is kept per quarter, so each quarter of the city gets the amount, while the
    // three resources below are granted once.
    for (const auto& [id, quarter] : city->Quarters)
        CheatSoftCurrency(quarter, IdleNumber::FromMagnitude(1, RichMagnitude));
    CheatResource(ResourceConstants::City, RichCity);
    CheatResource(ResourceConstants::Special, RichSpecial);
    CheatResource(ResourceConstants::Premium, RichPremium);
}

void ResourceConsoleActions::MakeMeBroke()
{
    const CityPtr city = DPL::CitiesDataProvider().SelectedCity();
    if (!city)
        return;
    // Adding zero minus the current amount empties the quarter: one that holds 250 gets a change
    // of -250.
    for (const auto& [id, quarter] : city->Quarters)
        CheatSoftCurrency(quarter, IdleNumber::Zero - quarter->IdleResource.Amount);
    for (const char* currency : Currencies)
        CheatResourceZero(currency);
}

void ResourceConsoleActions::CheatResourceZero(const std::string& resourceId)
{
    // A balance of 40 becomes a change of -40. A balance of 0 still sends a request, for 0.
    CheatResource(resourceId, -DPL::ResourceDataProvider().GetResourceAmount(resourceId));
}

void ResourceConsoleActions::CheatSelectedQuarter(std::int64_t amount)
{
    // Without a selected quarter nothing is changed or sent.
    if (const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter())
        CheatSoftCurrency(quarter, IdleNumber(amount));
}

void ResourceConsoleActions::CheatSoftCurrency()
{
    CheatSelectedQuarter(SomeSoftCurrency);
}

void ResourceConsoleActions::CheatTonsSoftCurrency()
{
    CheatSelectedQuarter(TonsOfSoftCurrency);
}

void ResourceConsoleActions::CheatSpecialCurrency()
{
    CheatResource(ResourceConstants::Special, SomeCurrency);
}

void ResourceConsoleActions::CheatCityCurrency()
{
    CheatResource(ResourceConstants::City, TonsOfCityCurrency);
}

void ResourceConsoleActions::CheatHardCurrency()
{
    CheatResource(ResourceConstants::Premium, SomeCurrency);
}

void ResourceConsoleActions::CheatManagerCards()
{
    // Each card resource gets its own request and prediction: three of them make three requests of
    // 10 cards.
    for (const ResourceDefinition* card :
         DPL::ManagerDataProvider().GetAllManagerResources(ManagerResourceTraitType::CARD))
        CheatResource(card->DefinitionId, ManagerCards);
}

void ResourceConsoleActions::IncreaseXp()
{
    // Only the experience is granted here; no level-up is called, unlike in the action that raises
    // the player's level.
    CheatResource(ResourceConstants::Xp, _playerProfileDataProvider.GetTotalXpNeededForNextLevel());
}

} // namespace Zavrinto::Game
