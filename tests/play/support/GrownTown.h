#pragma once

namespace Testing {

class PlayTest;

/// What GrowTown leaves of its last quarter.
enum class LastQuarter {
    /// Full and automated; the game is in it.
    UnderConstruction,
    /// The game is on the city map.
    Completed
};

/// Starts the game with cheats, and gives the player every manager, riches, and this many quarters full of automated
/// buildings, but for the last quarter's slot of this number (from 1), which the player collects by hand. The server
/// knows of all of it, so it outlasts a restart.
void GrowTown(PlayTest& game, int quarters, LastQuarter last, int manualSlot = 0);

/// From the city map, as a tap on it would. Returns before the scene changes, and false when all are complete.
bool EnterUnfinishedQuarter(PlayTest& game);

/// Restarts the game and is back in the unfinished quarter once its scene is there, wherever the game came up.
void ComeBackToTheQuarter(PlayTest& game);

/// Has the quarter built in the selected city as its action does, without a tap, and waits until the game is in it.
void OpenQuarter(PlayTest& game, const char* id);

/// Starts the game with cheats, the first quarter completed and the player a level up, builds the second quarter and
/// its first building, and lets that run a moment: the way to the first manager's promotion.
void OpenTheSecondQuarter(PlayTest& game);

} // namespace Testing
