#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Zavrinto::Server {

class Database;
struct Ledger;

/// One row of the table "ledgers" for each account. Level and experience have columns too, for ranking by them.
class LedgerStore {
public:
    explicit LedgerStore(Database& database);

    /// Throws for a missing or damaged row.
    Ledger Load(int accountId) const;
    void Save(const Ledger& ledger);
    /// The account's level and experience, as far as it has played: none for an account without a row yet.
    std::pair<std::int64_t, std::int64_t> Progress(int accountId) const;

    /// When a game of the account was last paid for the ad, by that action's time. Each game counts its own
    /// cool-downs, as the game does.
    std::optional<Engine::DateTime> LastAdReward(int accountId, std::int64_t game, const std::string& adId) const;
    /// Forgets the account's rewards from over a day before, whose cool-downs are long over.
    void SetLastAdReward(int accountId, std::int64_t game, const std::string& adId, Engine::DateTime at);

private:
    Database& _database;
};

} // namespace Zavrinto::Server
