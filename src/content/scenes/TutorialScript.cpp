/*
 * Adds the steps that tutorials share for the level dialog: the tap on the level-up button first,
 * then the way out of the dialog.
 */
#include "content/scenes/TutorialScript.h"

#include "game/features/player/IPlayerProfileDataProvider.h"
#include "game/shell/DPL.h"

namespace Zavrinto::Content {

using namespace Game;

int PlayerLevel()
{
    return DPL::PlayerProfileDataProvider().GetPlayerLevel();
}

void TapLevelUp(Script& script, int level)
{
    script.WaitUntil("WaitForTheLevel", [] { return IsShown(LevelUpButton); });
    script.CloseGuide();
    script.Show(LevelUpButton);
    script.WaitUntil("WaitForLevelUp", [level] { return PlayerLevel() >= level; });
}

void CloseTheLevelDialog(Script& script)
{
    script.Admit({LevelCloseButton});
    script.Add<WaitForSecondsStep>("LookAtTheRewards").seconds = 1.5f;
    // The close button is already admitted during the pause, so a player may have used it by now,
    // and these steps are then skipped.
    Script shown = script.Only([] { return IsShown(LevelCloseButton); });
    shown.Show(LevelCloseButton);
    shown.WaitUntil("WaitForClose", [] { return !IsShown(LevelCloseButton); });
    shown.CloseGuide();
}

} // namespace Zavrinto::Content
