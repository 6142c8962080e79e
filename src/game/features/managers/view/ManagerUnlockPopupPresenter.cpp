/*
 * Fills the popup for a newly given manager with its profile and at most one buff, and closes it
 * from the claim button.
 */
#include "game/features/managers/view/ManagerUnlockPopupPresenter.h"

#include "engine/math/Numbers.h"
#include "game/design/definitions/BuffDefinition.h"
#include "game/features/managers/IManagerDataProvider.h"
#include "game/features/managers/ManagerVO.h"
#include "game/features/managers/view/ManagerBuffView.h"
#include "game/features/managers/view/ManagerProfileView.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/widgets/DefaultButton.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

void ManagerUnlockPopupPresenter::OnLoaded()
{
    claimButton->OnPointerClickAction.Add(this, [this] { Close(); });
}

void ManagerUnlockPopupPresenter::OnSetInitialData()
{
    const ManagerDefinition& definition = Engine::Require(UiData().Manager, "The unlocked manager");
    profileView->SetData(definition);

    const ManagerPtr manager = DPL::ManagerDataProvider().GetManager(definition);
    // The buffs are those of the manager's current level, or of level 1 if the provider has no
    // such manager yet. The at() call needs that level to exist in the definition.
    const auto& buffs = definition.ManagerLevels.at(manager ? manager->Level : 1)->BuffDefinition;
    if (buffs.size() > 1)
        Core::CoreLogger::Error(LoggerGame::Game_Error,
                                "Unlock Popup can't show multiple buffs. Did GD change or dummy data?");
    // front() needs at least one element. With no buffs the view is left unfilled and hidden
    // below; with several, the first is shown.
    if (!buffs.empty())
        buffView->SetData(buffs.front()->BuffType, Engine::SaturatingCast<int>(buffs.front()->Value));
    buffView->SetVisibility(!buffs.empty());
}

} // namespace Zavrinto::Game
