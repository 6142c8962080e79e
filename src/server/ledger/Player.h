#pragma once

#include "engine/time/DateTime.h"
#include "game/features/resources/ResourceChangesVO.h"
#include "server/ledger/GameCatalogue.h"
#include "server/ledger/Ledger.h"

#include <optional>

class SyncData;

namespace Zavrinto::Server {

/// A time away that the game names, by its clock: when it ended, and when the game went to the background for it.
struct NamedTimeAway {
    Engine::DateTime Ended;
    std::optional<Engine::DateTime> Left;
};

/// A ledger while one request works on it, and the ways in which resources come and go. A copy is a savepoint.
///
/// A quarter's idle currency is whatever the client reports. The server books only what it knows was spent, so that the
/// rest of the difference can count as earned.
class Player {
public:
    Player(const GameCatalogue& catalogue, Ledger state, Engine::DateTime serverTime,
           const std::optional<SyncData>& sync);

    const GameCatalogue& Catalogue() const { return *_catalogue; }
    /// When the action happened: the time of its sync data, or else the server's.
    Engine::DateTime Time() const { return _time; }
    google::protobuf::Timestamp Timestamp() const;
    Engine::DateTime ServerTime() const { return _serverTime; }

    /// Refuses a quarter that is not built.
    QuarterDTO& Quarter(const std::string& quarterId);
    /// The one quarter that is being worked on, or null.
    QuarterDTO* UnfinishedQuarter();
    const Game::QuarterPrestigeDefinition& StageOf(const QuarterDTO& quarter) const;
    std::int64_t Amount(const std::string& resourceId) const;

    /// Books a cost or reward with all that follows from it: experience, managers, chests and quest progress. Refuses
    /// one that the player cannot afford. Idle amounts go to `quarter`, unless the client reports that one anyway, as
    /// it does where it collects the quarter's cycles.
    void Apply(const Game::ResourceChangesVO& changes, QuarterDTO* quarter = nullptr);
    void Apply(const ResourceChangesDTO& changes);
    void Apply(const Game::ResourceDefinition& resource, std::int64_t amount);

    /// Never refuses, because the player may have earned more than has been reported.
    void SpendIdleCurrency(QuarterDTO& quarter, Modules::IdleNumber cost);
    void EarnIdleCurrency(QuarterDTO& quarter, Modules::IdleNumber amount);
    /// For an action inside the quarter, whose report includes all automated income until now.
    void MarkPlayedIn(QuarterDTO& quarter);
    /// Takes over the amounts of the sync data, with the pay-outs for time away that the game has yet to pay.
    void AdoptReportedCurrency();
    /// The times away that the sync data names, paid or offered.
    std::vector<NamedTimeAway> NamedTimesAway() const;
    /// For the next action of a batch: settles the last one's amounts, and takes the time and amounts of `sync`.
    void BeginNextAction(const std::optional<SyncData>& sync);
    /// For a call of a game that does not say which pay-outs its amounts hold, whose report leaves out income that it
    /// holds back for a while: the quarters stay as booked.
    void DisregardReportedCurrency();

    Ledger State;
    /// Made or changed by this request; the client has yet to hear of them.
    ChestsAvailablePush NewChests;

private:
    /// What the game reports of a quarter.
    struct Report {
        Modules::IdleNumber Amount;
        /// Which pay-outs the amount holds; none from a game that does not say.
        std::optional<WelcomedSyncData> Welcomed;
    };

    void TakeSyncData(const std::optional<SyncData>& sync);
    /// For a game that does not say which pay-outs it holds: what the quarter is to hold, read from the amounts.
    std::optional<Modules::IdleNumber> GuessFromAmounts(const std::string& quarterId, Modules::IdleNumber reported);
    /// Whether the sync data's amount of the quarter is the one to take: the game reports it, and collects its cycles.
    bool TakesAmountOf(const std::string& quarterId) const;
    void ChangeAmount(const std::string& resourceId, std::int64_t change);
    void UnlockManager(const Game::ManagerDefinition& definition);

    const GameCatalogue* _catalogue;
    Engine::DateTime _serverTime;
    Engine::DateTime _time;
    std::map<std::string, Report> _reportedCurrency;
};

Modules::IdleNumber IdleCurrencyOf(const QuarterDTO& quarter);
void SetIdleCurrency(QuarterDTO& quarter, Modules::IdleNumber amount);

} // namespace Zavrinto::Server
