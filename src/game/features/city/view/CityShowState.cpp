/*
 * Holds a back button lock from entry to exit, and switches camera input through messages for the
 * states built on it.
 */
#include "game/features/city/view/CityShowState.h"

#include "game/features/input_restriction/InputRestrictionMessages.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/shell/DPL.h"
#include "game/ui/services/IBackButtonService.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

void CityShowState::OnEntry()
{
    _backButtonService->AddBackButtonLock();
}

void CityShowState::OnExit()
{
    _backButtonService->ReleaseBackButtonLock();
}

void CityShowState::LockCamera()
{
    _messageHubService->Publish(InputRestrictionMessages::EnableCameraInputMessage{.Enabled = false});
}

void CityShowState::EndShow()
{
    // While a tutorial runs, camera input is left as it is, but the state completes in both cases.
    if (!DPL::TutorialDataProvider().IsTutorialRunning())
        _messageHubService->Publish(InputRestrictionMessages::EnableCameraInputMessage{.Enabled = true});
    Complete();
}

} // namespace Zavrinto::Game
