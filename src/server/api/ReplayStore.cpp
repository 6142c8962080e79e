/*
 * Keeps one row per account in last_calls: a digest of the account's last call, the answer it got,
 * and whether it carried sync data. Find gives the answer back only for an equal digest. Remember
 * overwrites the row, and Forget and NoteLaterCall drop it only if it has no time stamp.
 */
#include "server/api/ReplayStore.h"

#include "server/accounts/Secrets.h"
#include "server/storage/Database.h"

namespace Zavrinto::Server {

namespace {

std::string FingerprintOf(const HttpRequest& request)
{
    const std::string batchSyncData = request.BatchSyncData.empty() ? "" : '\n' + request.BatchSyncData;
    return Secrets::Digest(request.Path + '\n' + request.SyncData + '\n' + request.Body + batchSyncData);
}

} // namespace

ReplayStore::ReplayStore(Database& database) : _database(database)
{
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS last_calls (
        account_id INTEGER PRIMARY KEY REFERENCES accounts,
        fingerprint TEXT NOT NULL,
        time_stamped INTEGER NOT NULL,
        answer BLOB NOT NULL))");
}

std::optional<std::string> ReplayStore::Find(int accountId, const HttpRequest& request) const
{
    const auto row = _database.QueryOne("SELECT answer FROM last_calls WHERE account_id = ? AND fingerprint = ?",
                                        {accountId, FingerprintOf(request)});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

void ReplayStore::Remember(int accountId, const HttpRequest& request, const std::string& answer)
{
    // The account id is the primary key, so REPLACE leaves one row per account. time_stamped is 1
    // exactly when the call had sync data, and such a row outlasts both deletes below.
    _database.Execute("REPLACE INTO last_calls (account_id, fingerprint, time_stamped, answer) VALUES (?, ?, ?, ?)",
                      {accountId, FingerprintOf(request), request.SyncData.empty() ? 0 : 1, Blob{answer}});
}

void ReplayStore::Forget(int accountId)
{
    _database.Execute("DELETE FROM last_calls WHERE account_id = ? AND NOT time_stamped", {accountId});
}

void ReplayStore::NoteLaterCall(int accountId)
{
    _database.Execute("DELETE FROM last_calls WHERE account_id = ? AND NOT time_stamped", {accountId});
}

} // namespace Zavrinto::Server
