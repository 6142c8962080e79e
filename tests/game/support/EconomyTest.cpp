/*
 * Builds a playable economy for tests from the game's own installers, with fakes for the network,
 * the portal, the tutorial data and, if wanted, the screens. The constructor only binds, so a test
 * can add bindings before it calls StartEconomy. That call starts the context, loads the design
 * and enters the first quarter. City and Quarter are empty until then, and the helpers that use
 * them or look up definitions depend on it.
 */
#include "tests/game/support/EconomyTest.h"

#include "game/design/BuildingSlotEnumExtensions.h"
#include "game/design/DesignIds.h"
#include "game/design/GameDesignInstaller.h"
#include "game/design/IGameDefinitionService.h"
#include "game/features/actions/ActionsInstaller.h"
#include "game/features/ads/AdsInstaller.h"
#include "game/features/buffs/BuffInstaller.h"
#include "game/features/building/BuildingInstaller.h"
#include "game/features/chest/ChestInstaller.h"
#include "game/features/city/CityInstaller.h"
#include "game/features/city/ICityService.h"
#include "game/features/idle/IdleInstaller.h"
#include "game/features/loot/LootFeedbackInstaller.h"
#include "game/features/managers/ManagerInstaller.h"
#include "game/features/player/IPlayerProfileService.h"
#include "game/features/player/PlayerProfileInstaller.h"
#include "game/features/production/ProductionInstaller.h"
#include "game/features/property/PropertyInstaller.h"
#include "game/features/purchase/PurchaseService.h"
#include "game/features/quarter/IQuarterService.h"
#include "game/features/quests/QuestlineInstaller.h"
#include "game/features/resources/IResourceChangesService.h"
#include "game/features/resources/IResourceDataProvider.h"
#include "game/features/resources/ResourceInstaller.h"
#include "game/features/settings/SettingsInstaller.h"
#include "game/features/upgrades/UpgradeInstaller.h"
#include "game/integration/crash_report/CrashReportInstaller.h"
#include "game/shell/config/DotEnvConfig.h"
#include "modules/application/EngineApplicationStatePublisher.h"
#include "modules/clock/Clock.h"
#include "modules/clock/DateTimeProvider.h"
#include "modules/tick/TickProvider.h"
#include "tests/game/support/SampleDesign.h"
#include "tests/game/support/UiTest.h"

namespace Testing {

using namespace Zavrinto::Game;
using namespace Zavrinto::Modules;

EconomyTest::EconomyTest(Screens screens)
{
    Engine::Container& context = Context();
    context.Bind<DPL>();
    context.Bind<TickProvider>().As<ITickProvider>();
    context.BindComponent<EngineApplicationStatePublisher>().NonLazy();
    context.Bind<DateTimeProvider>().As<IDateTimeProvider>();
    context.Bind<Clock>().As<IClock>();
    context.Bind<RecordingGateway>().As<INetworkGateway>();
    // With BoundByTheTest no IUiService is bound here; the test has to bind its own before
    // StartEconomy.
    if (screens == Screens::Recorded)
        context.Bind<RecordingUiService>().As<Core::IUiService>();
    context.Bind<LoggedInPortal>().As<Core::IPortalService>();

    context.Install<ActionsInstaller>();
    context.Install<ResourceInstaller>();
    context.Install<ChestInstaller>();
    // Takes the city's model alone, not the whole installer.
    CityInstaller::InstallModel(context);
    context.Install<GameDesignInstaller>();
    context.Install<BuffInstaller>();
    context.Install<UpgradeInstaller>();
    context.Bind<PurchaseService>().As<IPurchaseService>();
    context.Install<IdleInstaller>();
    context.Install<ProductionInstaller>();
    context.Install<BuildingInstaller>();
    context.Install<PropertyInstaller>();
    context.Install<ManagerInstaller>();

    // Default settings are bound directly, so no settings file is read.
    context.BindShared(std::make_shared<DotEnvConfig>());
    context.Install<CrashReportInstaller>();
    context.Install<PlayerProfileInstaller>();
    context.Install<LootFeedbackInstaller>();
    context.Install<QuestlineInstaller>();
    context.Install<AdsInstaller>();
    context.Install<SettingsInstaller>();
    context.Bind<FakeTutorialData>().As<ITutorialDataProvider>();
}

void EconomyTest::StartEconomy()
{
    StartEconomy(SampleDesign());
}

// The order matters: definitions can be looked up only after the design is loaded, and the city
// and quarter are built from them.
void EconomyTest::StartEconomy(const GameDesignResponse& design)
{
    Context().Start();
    Get<IGameDefinitionService>().UpdateGameDefinitions(design);
    Get<IPlayerProfileService>().UpdatePlayerLevelAndXp(1, 0);

    // The lookup is dereferenced at once, so a design passed in must contain the default city, and
    // that city an initial quarter.
    City = std::make_shared<CityVO>(*Definition<CityDefinition>(CityConstants::Default));
    Quarter = std::make_shared<QuarterVO>(*City->CityDefinition->InitialQuarter);
    Quarter->CityDefinitionId = City->DefinitionId();
    // The quarter's idle resource gets its definition by hand here, before an amount is set.
    Quarter->IdleResource.Definition = &DPL::ResourceDataProvider().GetIdleResourceDefinition();
    // Writes through Quarter, so it cannot come before Quarter is assigned.
    SetIdleCurrency(10);
    // The city shares this very object, so a change made through Quarter is also seen through
    // City. It is added before the city is handed to the service.
    City->Quarters[Quarter->DefinitionId()] = Quarter;
    Get<ICityService>().UpdateCity(City);
    Get<ICityService>().SelectCity(City->DefinitionId());
    // Comes last, once the city that holds the quarter is known and selected.
    Get<IQuarterService>().SelectQuarter(Quarter->QuarterDefinition);
}

const BuildingSlotDefinition* EconomyTest::Slot(int number) const
{
    // Tests count slots from 1 but FromInt counts from 0, so Slot(1) asks for number 0.
    return Quarter->PrestigeDefinition().GetBuildingSlotDefinition(BuildingSlotEnumExtensions::FromInt(number - 1));
}

void EconomyTest::Grant(std::string_view resourceId, std::int64_t amount)
{
    // The definition comes from the loaded design, so the id must exist there.
    const ResourceVO resource{std::string(resourceId), Definition<ResourceDefinition>(resourceId), amount};
    // Goes through the service that handles resource changes rather than writing to the model, so
    // a grant has the same effects as in the game. No loot feedback is shown.
    Get<IResourceChangesService>().HandleWithoutLootFeedback({.Resources = {resource}}, nullptr);
}

std::int64_t EconomyTest::Amount(std::string_view resourceId)
{
    return DPL::ResourceDataProvider().GetResourceAmount(resourceId);
}

} // namespace Testing
