/*
 * Answers a ranking request with a shortened list of players by level. AroundPlayer reads the
 * whole sorted ranking, finds the caller's place in it, then goes through the rows again and sends
 * only those near the top or near the caller.
 */
#include "schema/modules/ranking.pb.h"
#include "server/Backend.h"
#include "server/calls/Calls.h"

#include <algorithm>

namespace Zavrinto::Server {

using Game::EndpointId;

namespace {

constexpr char PlayerLevelRanking[] = "player-level";
constexpr std::int64_t TopPlaces = 5;
constexpr std::int64_t PlacesAround = 5;

/// The top places, and the places around the caller. Players rank by level, then by experience; the earlier account
/// comes first among equals.
void AroundPlayer(GameCall& call)
{
    const auto rows = call.Server.Storage.Query("SELECT a.id, a.name, l.level FROM ledgers l "
                                                "JOIN accounts a ON a.id = l.account_id "
                                                "ORDER BY l.level DESC, l.xp DESC, a.id");
    // Places count from 1, so 0 means that the caller has no row; the answer then holds the top
    // places alone.
    std::int64_t own = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Integer(0) == call.AccountId)
            own = std::int64_t(i) + 1;
    }

    RankingResponse answer;
    answer.set_ranking_name(PlayerLevelRanking);
    answer.set_requested_entity_id(std::to_string(call.AccountId));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t place = std::int64_t(i) + 1;
        // A caller at place 20 gets 1 to 5 and 15 to 25. At place 7 the two ranges overlap, and
        // one pass gives 1 to 12 without duplicates.
        if (place > TopPlaces && (own == 0 || place < own - PlacesAround || place > own + PlacesAround))
            continue;
        RankingEntryDTO& entry = *answer.add_ranking();
        entry.set_rank(place);
        entry.set_entity_id(std::to_string(rows[i].Integer(0)));
        entry.set_name(rows[i].Text(1));
        entry.set_score(double(rows[i].Integer(2)));
    }
    call.Send(answer);
}

} // namespace

void InstallRankingCalls(GameApi& api)
{
    api.Add(EndpointId::RankingPlayerAround, CallKind::Repeatable, &AroundPlayer);
}

} // namespace Zavrinto::Server
