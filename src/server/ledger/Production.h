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
/// Books what the client pays when it opens the quarter at the player's time, and keeps it as that quarter's
/// welcome-back pay-out.
void BookAway(Player& player);
/// The doubled welcome: books the welcome-back pay-out again, so that `factor` times it is paid in all. Only once.
void BoostWelcomeBack(Player& player, double factor);

} // namespace Zavrinto::Server::Production
