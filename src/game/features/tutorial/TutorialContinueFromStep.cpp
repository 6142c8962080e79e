/*
 * Brings a returning player back to the screen a restore point belongs to. TutorialService calls
 * Setup on the step it picks up at, and RestoreScreen then chooses by restorePoint whether to
 * enter a quarter, move the camera or open the level-up popup. The helpers do this through hub
 * messages and the UI service. Run has the service record the point, so that a later start can
 * find this step again.
 */
#include "game/features/tutorial/TutorialContinueFromStep.h"

#include "engine/core/EnumNames.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/PropertyDefinition.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/quarter/IQuarterDataProvider.h"
#include "game/features/settings/ISettingsService.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/integration/ui/UiServiceExtension.h"
#include "game/shell/DPL.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "game/world/camera/CityCameraMessages.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void TutorialContinueFromStep::Setup()
{
    // A tutorial resumes in a freshly built main context, where the level-up popup is not loaded yet: it opens once
    // it has loaded, after the closing below.
    RestoreScreen();
    // Follows RestoreScreen for all points alike, including those that restore nothing.
    _inputRestrictionService->RestrictAll();
    UiServiceExtension::CloseUiBlockingTutorial(*_uiService);
}

// Does not wait for the server's answer, so the tutorial moves on to its next step without a
// pause.
Engine::Routine TutorialContinueFromStep::Run()
{
    _tutorialService->SetRestorePoint(restorePoint);
    co_return;
}

// Appears as the step name in tracking, so renaming an enumerator changes the tracked name as well
// as the one sent to the server.
std::string TutorialContinueFromStep::GetName() const
{
    return Engine::EnumName(restorePoint);
}

void TutorialContinueFromStep::RestoreScreen()
{
    using enum TutorialRestorePoint;
    switch (restorePoint) {
    // These two points also switch the max upgrades setting off; the later points of the same
    // tutorial leave it as the player has it.
    case SecondQuarterTutorialStart:
    case SecondQuarterToggleMaxButton:
        _settingsService->ToggleMaxUpgrades(false);
        OpenActiveQuarter();
        break;
    case SecondQuarterUpgradeBuilding:
    case SecondQuarterPreManagerUnlocked:
    case SecondQuarterManagerUnlocked:
    case SecondQuarterMilestoneReachable:
    case SecondQuarterWaitForBuildingAutomateable:
    case SecondQuarterAutomateBuilding:
    case SecondQuarterAutomatedBuilding:
    case BusinessQuarterIntroductionStart:
    case RetentionLootboxTutorialStart: OpenActiveQuarter(); break;
    case CityMapTutorialLeveledUp:
    case BusinessQuarterUnlockLeveledUp: ShowLevelUpPopup(); break;
    case PlayersAreaHomeBought: CenterOnProperty(PropertyConstants::PlayerHome); break;
    case PlayersAreaLevelUpClose:
        CenterOnProperty(PropertyConstants::PlayerHome);
        ShowLevelUpPopup();
        break;
    case BeachPropertyBought: CenterOnProperty(PropertyConstants::Beach); break;
    // Points such as CityMapTutorialStart need nothing opened; Setup still restricts input and
    // closes blocking UI for them.
    default: break;
    }
}

void TutorialContinueFromStep::OpenActiveQuarter()
{
    // The player is already in a quarter, so no second change of state is asked for.
    if (DPL::CitiesDataProvider().SelectedQuarter())
        return;
    // Without an uncompleted quarter nothing is published, and the player stays where they are.
    if (const QuarterPtr quarter = DPL::QuarterDataProvider().GetNotCompletedQuarter())
        messageHubService->Publish(CityStateMessages::EnterQuarterStateMessage{.QuarterVO = quarter});
}

void TutorialContinueFromStep::ShowLevelUpPopup()
{
    _uiService->OpenUi(UiViews::PlayerLevelPopup, UiLayers::PortraitPopups);
}

// Instant asks the camera to go there at once, since the player is being put back in a place they
// had already reached.
void TutorialContinueFromStep::CenterOnProperty(std::string_view definitionId)
{
    const auto* property = DPL::GameDefinitionDataProvider().Get<PropertyDefinition>(definitionId);
    messageHubService->Publish(
        CityCameraMessages::CenterPropertyMessage{.PropertyDefinition = property, .Instant = true});
}

} // namespace Zavrinto::Game
