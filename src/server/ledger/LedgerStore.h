#pragma once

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

private:
    Database& _database;
};

} // namespace Zavrinto::Server
