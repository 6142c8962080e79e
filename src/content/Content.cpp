/*
 * Calls the registration function of each content group in turn, the world's groups first and the
 * views after them. It keeps no state and checks no results, so an exception from one group leaves
 * the later ones unregistered. Application's constructor runs it before it installs the context. A
 * new group needs both its include and its call here.
 */
#include "content/Content.h"

#include "content/meshes/WorldArt.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/ToolScenes.h"
#include "content/scenes/TutorialScenes.h"
#include "content/scenes/WorldScenes.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"
#include "content/views/AdViews.h"
#include "content/views/BottomBarViews.h"
#include "content/views/ChestGraphics.h"
#include "content/views/CityOverlayViews.h"
#include "content/views/DeveloperViews.h"
#include "content/views/DialogSamples.h"
#include "content/views/GenericDialogViews.h"
#include "content/views/GuildViews.h"
#include "content/views/HintViews.h"
#include "content/views/LoadingViews.h"
#include "content/views/LootViews.h"
#include "content/views/ManagerViews.h"
#include "content/views/OptionsViews.h"
#include "content/views/PlayerLevelViews.h"
#include "content/views/PropertyDialogViews.h"
#include "content/views/QuarterDialogViews.h"
#include "content/views/QuarterViews.h"
#include "content/views/QuestViews.h"
#include "content/views/RewardViews.h"
#include "content/views/ShopViews.h"
#include "content/views/SurveyViews.h"
#include "content/views/TopBarViews.h"
#include "content/views/TutorialViews.h"
#include "content/world/Layouts.h"
#include "content/world/RenderStages.h"
#include "content/world/Traffic.h"
#include "content/world/WorldViews.h"

namespace Zavrinto::Content {

void RegisterContent()
{
    RegisterMainScene();
    RegisterSounds();
    RegisterSprites();
    // RegisterColors, RegisterGraphicSettings and RegisterRankingViews have no header named after
    // them. Their declarations come in through one of the other includes, so look there before
    // removing an include that seems to have no call.
    RegisterColors();
    RegisterWorldArt();
    RegisterChestGraphics();
    RegisterGraphicSettings();
    RegisterWorldViews();
    RegisterLayouts();
    RegisterWorldScenes();
    RegisterTutorialScenes();
    RegisterTraffic();
    RegisterToolScenes();

    // From here on the groups are views, up to the dialog samples at the end. A group's header
    // compiles without its call, so a forgotten line here gives no build error.
    RegisterGenericDialogViews();
    RegisterLoadingViews();
    RegisterManagerViews();
    RegisterRewardViews();
    RegisterQuarterViews();
    RegisterLootViews();
    RegisterQuestViews();
    RegisterBottomBarViews();
    RegisterTopBarViews();
    RegisterTutorialViews();
    RegisterHintViews();
    RegisterPlayerLevelViews();
    RegisterPropertyDialogViews();
    RegisterQuarterDialogViews();
    RegisterCityOverlayViews();
    RegisterOptionsViews();
    RegisterSurveyViews();
    RegisterGuildViews();
    RegisterRankingViews();
    RegisterShopViews();
    RegisterAdViews();
    RegisterDeveloperViews();
    RegisterDialogSamples();
}

} // namespace Zavrinto::Content
