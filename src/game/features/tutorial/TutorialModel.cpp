/*
 * Holds the finished flags, the active tutorial and the restore point that the service decides by.
 */
#include "game/features/tutorial/TutorialModel.h"

namespace Zavrinto::Game {

void TutorialModel::Initialize(TutorialFinishedMap finished, TutorialRestorePoint restorePoint)
{
    // Replaces all earlier flags, but leaves ActiveTutorial alone.
    _tutorialFinishedDictionary = std::move(finished);
    RestorePoint = restorePoint;
}

bool TutorialModel::IsTutorialFinished(TutorialKeys key) const
{
    const auto entry = _tutorialFinishedDictionary.find(key);
    return entry != _tutorialFinishedDictionary.end() && entry->second;
}

void TutorialModel::SetTutorialFinished(TutorialKeys key, bool finished)
{
    _tutorialFinishedDictionary[key] = finished;
    // Cleared whichever tutorial the key names, even if another is active.
    ActiveTutorial = TutorialKeys::None;
    RestorePoint = TutorialRestorePoint::None;
}

} // namespace Zavrinto::Game
