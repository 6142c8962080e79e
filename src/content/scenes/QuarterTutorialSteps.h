#pragma once

#include "content/scenes/TutorialScript.h"

#include <string>
#include <vector>

namespace Zavrinto::Content {

// Questions about the selected quarter that tutorials wait for, and the stretches of steps that they share. Each
// question is false, never an error, when no quarter is selected. Slots and quest rows are counted from 1.

bool IsInQuarter();
bool IsBuilt(int slot);
/// In a quarter, and without a building in that slot.
bool IsUnbuilt(int slot);
/// 0 without a building.
int LevelIn(int slot);
bool IsAutomated(int slot);
/// The player could automate the slot's building now.
bool CanAutomate(int slot);
/// The slot's building has finished a cycle that the player may collect.
bool CanCollect(int slot);
bool IsQuestCollectable(int row);
/// The quarter has done enough quests to be completed.
bool IsCompletionOffered();
/// Whether the button at the path is shown and takes taps.
bool IsButtonOn(const std::string& path);

/// The guide speaks and the hand points, once the element is there: a hand for an element that is not shown would
/// never appear.
void PointAt(Script& script, std::string key, const std::string& path, Game::CharacterSpeechBubblePosition position,
             bool fromBelow = false);
/// The hand alone, once the element is there.
void ShowAt(Script& script, const std::string& path);
/// The same for the collect button of a slot, which comes and goes with each cycle.
void PointAtCollect(Script& script, std::string key, int slot, Game::CharacterSpeechBubblePosition position);
void ShowAtCollect(Script& script, int slot);
void LockBottomBar(Script& script, bool locked);
/// Until the quarter's slot panels are there to be pointed at.
void WaitForSlotPanels(Script& script);
/// Until a quarter's slot panels are there, for a player who is on the way into a quarter: one that comes back is
/// taken there, and one who has just built it follows. Whoever is still in the city after a while is left there.
void WaitForTheQuarter(Script& script);
/// Until the slot's building can be paid for.
void WaitUntilAffordable(Script& script, int slot);
/// Points at the slot's plate, and at the dialog that introduces a new kind of building, until it stands.
void BuildOn(Script& script, int slot, std::string key, Game::CharacterSpeechBubblePosition position);
/// Points at a finished quest, and at its claim button, until its reward has been taken. A lone manager comes in a
/// dialog of their own rather than in the unboxing.
void ClaimQuest(Script& script, int row, std::string key, bool rewardIsManager = false);
/// Lets the player tap all that playing the quarter's first slots needs. The guide's tap area is not among them: while
/// the guide waits to be read, it would take every tap.
void AdmitFreePlay(Script& script, int slots, std::vector<std::string> more = {});
/// Points at the completion of the quarter and its reward, until the reward has been unboxed.
void CompleteTheQuarter(Script& script, std::string key);
/// Takes away the guide and the vignette.
void CloseGuideAndVignette(Script& script);

} // namespace Zavrinto::Content
