/*
 * Binds the game's features into the container it is given, for the most part by running one
 * installer per feature, and then adds three services directly. The main context runs it right
 * after the game's chart is bound, and ahead of the idle, production and building installers.
 */
#include "game/shell/installers/FeaturesInstaller.h"

#include "engine/container/Container.h"
#include "game/design/GameDesignInstaller.h"
#include "game/features/badges/BadgeNotificationInstaller.h"
#include "game/features/buffs/BuffInstaller.h"
#include "game/features/chest/ChestInstaller.h"
#include "game/features/city/CityInstaller.h"
#include "game/features/guild/GuildInstaller.h"
#include "game/features/input_restriction/InputRestrictionInstaller.h"
#include "game/features/loot/LootFeedbackInstaller.h"
#include "game/features/player/PlayerProfileInstaller.h"
#include "game/features/purchase/PurchaseService.h"
#include "game/features/quests/QuestlineInstaller.h"
#include "game/features/resources/ResourceInstaller.h"
#include "game/features/survey/SurveyService.h"
#include "game/features/toasts/ToastNotificationService.h"
#include "game/features/tutorial/TutorialInstaller.h"
#include "game/features/upgrades/UpgradeInstaller.h"
#include "game/network/converters/DtoConverterInstaller.h"
#include "game/world/quality/GraphicSettingsInstaller.h"

namespace Zavrinto::Game {

void FeaturesInstaller::InstallBindings(Engine::Container& container)
{
    // The order of this list matters: the main context initialises services in binding order, so a
    // line that moves also moves the start of what it binds.
    container.Install<DtoConverterInstaller>();
    container.Install<ResourceInstaller>();
    container.Install<ChestInstaller>();
    container.Install<CityInstaller>();
    container.Install<GameDesignInstaller>();
    container.Install<PlayerProfileInstaller>();
    container.Install<LootFeedbackInstaller>();
    container.Install<FormulasInstaller>();
    container.Install<QuestlineInstaller>();
    container.Install<GuildInstaller>();
    container.Install<BuffInstaller>();
    container.Install<UpgradeInstaller>();
    container.Install<BadgeNotificationInstaller>();
    container.Install<InputRestrictionInstaller>();
    container.Install<TutorialInstaller>();
    container.Install<GraphicSettingsInstaller>();

    // Bound under its own type, so users ask for the class itself.
    container.Bind<ToastNotificationService>();
    // This service and the next are bound through their interfaces, so another implementation can
    // take their place here without a change to their users.
    container.Bind<PurchaseService>().As<IPurchaseService>();
    container.Bind<SurveyService>().As<ISurveyService>();
}

} // namespace Zavrinto::Game
