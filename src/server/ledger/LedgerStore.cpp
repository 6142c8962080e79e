#include "server/ledger/LedgerStore.h"

#include "game/network/wire/WireMessage.h"
#include "server/ledger/Ledger.h"
#include "server/storage/Database.h"

namespace Zavrinto::Server {

using Game::Wire::Parse;

LedgerStore::LedgerStore(Database& database) : _database(database)
{
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS ledgers (
        account_id INTEGER PRIMARY KEY REFERENCES accounts,
        level INTEGER NOT NULL,
        xp INTEGER NOT NULL,
        profile BLOB NOT NULL,
        resources BLOB NOT NULL,
        city BLOB NOT NULL,
        managers BLOB NOT NULL,
        chests BLOB NOT NULL,
        quests BLOB NOT NULL,
        boost BLOB NOT NULL,
        last_chest_id INTEGER NOT NULL,
        survey_rewarded INTEGER NOT NULL))");
    // Beside the ledger rather than in it, so that a file from before these were kept still opens.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS ledger_marks (
        account_id INTEGER PRIMARY KEY REFERENCES accounts,
        last_action INTEGER NOT NULL,
        last_action_digests TEXT NOT NULL,
        welcome_back BLOB NOT NULL))");
    if (!_database.QueryOne("SELECT 1 FROM pragma_table_info('ledger_marks') WHERE name = 'away_start'"))
        _database.Execute("ALTER TABLE ledger_marks ADD COLUMN away_start TEXT NOT NULL DEFAULT ''");
}

Ledger LedgerStore::Load(int accountId) const
{
    const auto row = _database.QueryOne(
        R"(SELECT profile, resources, city, managers, chests, quests, boost, last_chest_id, survey_rewarded
           FROM ledgers WHERE account_id = ?)",
        {accountId});
    if (!row)
        throw DatabaseError("Account " + std::to_string(accountId) + " has no saved game.");

    Ledger ledger{.AccountId = accountId,
                  .Profile = Parse<PlayerChangedResponse>(row->Text(0)),
                  .Resources = Parse<ResourceStartPush>(row->Text(1)),
                  .City = Parse<CityDTO>(row->Text(2)),
                  .Managers = Parse<ListManagerResponse>(row->Text(3)),
                  .Chests = Parse<ChestsAvailablePush>(row->Text(4)),
                  .Quests = Parse<QuestlinesPush>(row->Text(5)),
                  .Boost = Parse<BuffDurationDTO>(row->Text(6)),
                  .LastChestId = row->Integer(7),
                  .SurveyRewarded = row->Integer(8) != 0};

    const auto marks = _database.QueryOne(
        "SELECT last_action, last_action_digests, welcome_back, away_start FROM ledger_marks WHERE account_id = ?",
        {accountId});
    if (marks) {
        ledger.LastActionTicks = marks->Integer(0);
        for (std::string_view digests = marks->Text(1); !digests.empty();) {
            const std::size_t end = std::min(digests.find('\n'), digests.size());
            ledger.LastActionDigests.emplace_back(digests.substr(0, end));
            digests.remove_prefix(std::min(end + 1, digests.size()));
        }
        ledger.WelcomeBack = Parse<IdleResourceSyncData>(marks->Text(2));
        ledger.AwayStart = marks->Text(3);
    }
    return ledger;
}

void LedgerStore::Save(const Ledger& ledger)
{
    _database.Execute(R"(REPLACE INTO ledgers (account_id, level, xp, profile, resources, city, managers, chests,
                                               quests, boost, last_chest_id, survey_rewarded)
                         VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
                      {ledger.AccountId, ledger.Profile.level(), ledger.Profile.xp(),
                       Blob{ledger.Profile.SerializeAsString()}, Blob{ledger.Resources.SerializeAsString()},
                       Blob{ledger.City.SerializeAsString()}, Blob{ledger.Managers.SerializeAsString()},
                       Blob{ledger.Chests.SerializeAsString()}, Blob{ledger.Quests.SerializeAsString()},
                       Blob{ledger.Boost.SerializeAsString()}, ledger.LastChestId, ledger.SurveyRewarded ? 1 : 0});

    std::string digests;
    for (const std::string& digest : ledger.LastActionDigests)
        digests += (digests.empty() ? "" : "\n") + digest;
    _database.Execute(
        "REPLACE INTO ledger_marks (account_id, last_action, last_action_digests, welcome_back, away_start) "
        "VALUES (?, ?, ?, ?, ?)",
        {ledger.AccountId, ledger.LastActionTicks, digests, Blob{ledger.WelcomeBack.SerializeAsString()},
         ledger.AwayStart});
}

} // namespace Zavrinto::Server
