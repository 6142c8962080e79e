#pragma once

#include "server/ledger/Player.h"

/// What automated buildings earn, worked out with the client's own arithmetic: every cycle while the player plays, and
/// for time away at most the quarter's limit from each building's last collection, as the client pays when it opens
/// the quarter. Only quarters under construction or prestige produce.
namespace Zavrinto::Server::Production {

/// Collects the cycles run until `until`, as the client does while the quarter is open. A boost that ended meanwhile
/// counts until its end.
void BookPlayed(Player& player, Engine::DateTime until);
/// Moves the quarter's automated cycles on to the player's time, as they ran on the client, whose report holds what
/// they paid. The cycle under way keeps the part of it that has run.
void CatchUp(Player& player, QuarterDTO& quarter);
/// Books what the client pays when it opens the quarter at the player's time, and keeps it as a start's welcome back,
/// whose video is paid once the welcome-back time has passed since the player last played.
void BookAway(Player& player);
/// Books what a game that comes back from the background pays, as a start does: only the time that no game of the
/// player has played or been paid for, after what another game that is online has played until now. `since`, when
/// its last socket went, tells whether the game may offer the video: only for a return longer than the game's
/// welcome-back time, less `Leeway` for hearing of the pause late; a shorter one the game pays at once.
void BookReturn(Player& player, Engine::DateTime since, bool othersOnline);
/// Books the return of a start that `mark` noted away, as BookReturn does. A start that went to the background before
/// its first socket played from its startup until it went, as its game says (`went`), which is booked as play.
void BookComingBack(Player& player, const AwayStart& mark, std::optional<Engine::DateTime> went, bool othersOnline);
/// A game of the account's `game` that names a time away which ended later than any booked has come back from the
/// background before its socket said so: the return of its start that went before then is booked now, and the start
/// is no longer away, so that the socket books nothing more. False when there is no such start.
bool BookNamedReturn(Player& player, std::int64_t game, const NamedTimeAway& named, bool othersOnline);
/// The welcome back whose video the game claims at `at`, the time of its reward: the one whose time away holds
/// `ended`, or the newest for a game that names none. Null when none was offered by then, or the game has paid it.
WelcomeBack* OfferedWelcomeBack(Player& player, std::optional<Engine::DateTime> ended, Engine::DateTime at);
/// The doubled welcome: books the pay-out again, so that `factor` times it is paid in all. Only once; a second
/// reward pays nothing more.
void BoostWelcomeBack(Player& player, WelcomeBack& welcomeBack, double factor);

} // namespace Zavrinto::Server::Production
