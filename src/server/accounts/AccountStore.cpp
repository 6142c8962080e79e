#include "server/accounts/AccountStore.h"

#include "server/accounts/Secrets.h"
#include "server/storage/Database.h"

#include <fmt/format.h>

namespace Zavrinto::Server {

namespace {

constexpr int TokensKept = 8;
constexpr std::uint32_t GuestNumbers = 1'000'000;

std::optional<int> IdOf(const std::optional<Row>& row)
{
    return row ? std::optional(static_cast<int>(row->Integer(0))) : std::nullopt;
}

} // namespace

AccountStore::AccountStore(Database& database) : _database(database)
{
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        email TEXT NOT NULL DEFAULT '',
        guest INTEGER NOT NULL DEFAULT 1))");
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS tokens (
        id INTEGER PRIMARY KEY,
        digest TEXT NOT NULL UNIQUE,
        kind INTEGER NOT NULL,
        account_id INTEGER NOT NULL REFERENCES accounts))");
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS social_logins (
        account_id INTEGER NOT NULL REFERENCES accounts,
        network TEXT NOT NULL,
        digest TEXT NOT NULL,
        PRIMARY KEY (account_id, network),
        UNIQUE (network, digest)))");
}

Account AccountStore::Create(std::string_view password)
{
    std::string name;
    while (name.empty() || FindByName(name))
        name = fmt::format("Mayor{:06}", Secrets::RandomBelow(GuestNumbers));

    const auto row = _database.QueryOne("INSERT INTO accounts (name, password_hash) VALUES (?, ?) RETURNING id",
                                        {name, Secrets::HashPassword(password)});
    return {.Id = IdOf(row).value(), .Name = name};
}

Account AccountStore::Get(int accountId) const
{
    const auto row = _database.QueryOne("SELECT name, guest FROM accounts WHERE id = ?", {accountId});
    if (!row)
        throw DatabaseError(fmt::format("There is no account {}.", accountId));
    return {.Id = accountId, .Name = row->Text(0), .IsGuest = row->Integer(1) != 0};
}

std::optional<int> AccountStore::FindByName(std::string_view name) const
{
    return IdOf(_database.QueryOne("SELECT id FROM accounts WHERE name = ?", {name}));
}

std::optional<int> AccountStore::FindByPassword(std::string_view name, std::string_view password) const
{
    const auto row = _database.QueryOne("SELECT id, password_hash FROM accounts WHERE name = ?", {name});
    return row && Secrets::VerifyPassword(row->Text(1), password) ? IdOf(row) : std::nullopt;
}

void AccountStore::SetName(int accountId, std::string_view name)
{
    _database.Execute("UPDATE accounts SET name = ? WHERE id = ?", {name, accountId});
}

void AccountStore::SetEmail(int accountId, std::string_view email)
{
    _database.Execute("UPDATE accounts SET email = ? WHERE id = ?", {email, accountId});
}

void AccountStore::SetPassword(int accountId, std::string_view password)
{
    _database.Execute("UPDATE accounts SET password_hash = ?, guest = 0 WHERE id = ?",
                      {Secrets::HashPassword(password), accountId});
}

std::string AccountStore::IssueToken(int accountId, TokenKind kind)
{
    std::string token = Secrets::NewToken();
    _database.Execute("INSERT INTO tokens (digest, kind, account_id) VALUES (?, ?, ?)",
                      {Secrets::Digest(token), static_cast<int>(kind), accountId});
    _database.Execute(R"(DELETE FROM tokens WHERE id IN (
                             SELECT id FROM tokens WHERE account_id = ? AND kind = ?
                             ORDER BY id DESC LIMIT -1 OFFSET ?))",
                      {accountId, static_cast<int>(kind), TokensKept});
    return token;
}

std::optional<int> AccountStore::FindByToken(std::string_view token, TokenKind kind) const
{
    return IdOf(_database.QueryOne("SELECT account_id FROM tokens WHERE digest = ? AND kind = ?",
                                   {Secrets::Digest(token), static_cast<int>(kind)}));
}

void AccountStore::Connect(int accountId, std::string_view network, std::string_view token)
{
    _database.Execute("INSERT INTO social_logins (account_id, network, digest) VALUES (?, ?, ?)",
                      {accountId, network, Secrets::Digest(token)});
}

void AccountStore::Disconnect(int accountId, std::string_view network)
{
    _database.Execute("DELETE FROM social_logins WHERE account_id = ? AND network = ?", {accountId, network});
}

std::optional<int> AccountStore::FindBySocialToken(std::string_view network, std::string_view token) const
{
    return IdOf(_database.QueryOne("SELECT account_id FROM social_logins WHERE network = ? AND digest = ?",
                                   {network, Secrets::Digest(token)}));
}

std::vector<std::string> AccountStore::ConnectedNetworks(int accountId) const
{
    std::vector<std::string> networks;
    for (const Row& row :
         _database.Query("SELECT network FROM social_logins WHERE account_id = ? ORDER BY network", {accountId}))
        networks.push_back(row.Text(0));
    return networks;
}

} // namespace Zavrinto::Server
