/*
 * Shows the version text and a turning indicator while the game loads. OnOpened writes the text
 * once and resets the angle and the timer, so a second opening starts afresh. Update then advances
 * both in each frame.
 */
#include "game/ui/loading/GameLoadingScreenPresenter.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/shell/config/DotEnvConfig.h"
#include "modules/application/IApplicationService.h"
#include "zavcore/portal/IPortalService.h"

namespace Zavrinto::Game {

using namespace Engine;

void GameLoadingScreenPresenter::OnOpened()
{
    // PlayerLine ends with its own line break, so an account "A1" gives "PlayerId: A1", a blank
    // line and then the version. Without an account the text starts with an empty line.
    versionText->SetText(PlayerLine() + "\nClient version: " + _applicationService->GetFullVersionString());
    loadingIndicator->SetLocalRotation(Euler(0, 0, 0));
    _shownSeconds = 0;
}

void GameLoadingScreenPresenter::Update()
{
    // The boot is quicker when its frames don't wait, but a boot that hangs must not keep a core busy.
    constexpr float UnhurriedAfterSeconds = 10;
    // Unscaled time keeps this count going when the time scale is 0, while the indicator below
    // follows scaled time.
    _shownSeconds += Time::UnscaledDeltaTime();
    if (_shownSeconds < UnhurriedAfterSeconds)
        Screen::SkipFrameWait();

    constexpr float DegreesPerSecond = -50;
    // A frame of 0.02 s turns it by -1 degree, so a full turn takes 7.2 s.
    const Quaternion turn = Euler(0, 0, DegreesPerSecond * Time::DeltaTime());
    // Rounding errors add up over many multiplications, so the rotation is brought back to unit
    // length each time.
    loadingIndicator->SetLocalRotation(glm::normalize(loadingIndicator->LocalRotation() * turn));
}

std::string GameLoadingScreenPresenter::PlayerLine() const
{
    const std::string& server = _dotEnvConfig->MasterServerURL;
    if (server.empty() || !_portalService->HasCredentials(server))
        return "";
    // The load can still come back empty after HasCredentials said yes, so its result is checked
    // as well.
    const auto credentials = _portalService->LoadCredentials(server);
    return credentials ? "PlayerId: " + credentials->Username + "\n" : "";
}

} // namespace Zavrinto::Game
