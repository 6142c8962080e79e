/*
 * Keeps accounts, their tokens, social logins and known installs in SQL tables, and answers who a
 * name, token or social login belongs to. Tokens and install keys pass through Secrets::Digest on
 * the way in and again at each lookup, so the tables are searched by digest and the plain token
 * exists only in what IssueToken returns. A game number ties together the tokens issued beside one
 * another, and social logins copy it from the token holder that connects them. EndOtherGames uses
 * that number, and the install digest, to decide what outlives a new password. Old rows are
 * trimmed when new ones are written, not by a timer.
 */
#include "server/accounts/AccountStore.h"

#include "server/accounts/Secrets.h"
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <limits>

namespace Zavrinto::Server {

namespace {

// Counted for each account and each kind apart, so many new sessions push out no login token.
constexpr int TokensKept = 8;
/// Installs that an account knows: more than one player has machines.
constexpr int InstallsKept = 8;
/// Once this many made-up names in a row are taken, nearly all are.
constexpr int GuestNameTries = 64;
// The bound is exclusive and IssueToken adds 1 to the draw, so new games run from 1 to 4294967295
// and never meet the 0 of older rows.
constexpr std::uint32_t NewGames = std::numeric_limits<std::uint32_t>::max();

/// A game logs in by password at each start, so only a game that has run for weeks, or a login token that was never
/// used, meets these.
constexpr auto LoginTokenLife = Engine::TimeSpan::FromTicks(180 * Engine::TimeSpan::TicksPerDay);
constexpr auto SessionLife = Engine::TimeSpan::FromTicks(30 * Engine::TimeSpan::TicksPerDay);

// Session and Socket tokens share the shorter life; only Login tokens get the longer one.
Engine::TimeSpan LifeOf(TokenKind kind)
{
    return kind == TokenKind::Login ? LoginTokenLife : SessionLife;
}

// Reads column 0 as the id, so a query handed to this must select the id first.
std::optional<int> IdOf(const std::optional<Row>& row)
{
    return row ? std::optional(static_cast<int>(row->Integer(0))) : std::nullopt;
}

} // namespace

// Each table is created before the step that alters it, and an existing database passes through
// the same statements unharmed. The database is held by reference and must outlive the store.
AccountStore::AccountStore(Database& database, Clock clock) : _database(database), _clock(std::move(clock))
{
    // NOCASE on the column makes both the UNIQUE rule and every `name = ?` below ignore the case
    // of ASCII letters. AUTOINCREMENT keeps an id from being given again once its row is gone.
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
        account_id INTEGER NOT NULL REFERENCES accounts,
        game INTEGER NOT NULL DEFAULT 0,
        issued INTEGER NOT NULL DEFAULT 0))");
    AddTokenLives();
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS social_logins (
        account_id INTEGER NOT NULL REFERENCES accounts,
        network TEXT NOT NULL,
        digest TEXT NOT NULL,
        PRIMARY KEY (account_id, network),
        UNIQUE (network, digest)))");
    // The statement above creates social_logins without game and install, so these two steps run
    // on a new database as well as on an old one.
    AddSocialLoginGames();
    AddSocialLoginInstalls();
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS known_installs (
        account_id INTEGER NOT NULL REFERENCES accounts,
        digest TEXT NOT NULL,
        used INTEGER NOT NULL,
        PRIMARY KEY (account_id, digest)))");
}

/// Tokens from before games and expiry count as one game, issued now.
void AccountStore::AddTokenLives()
{
    // SQLite has no ADD COLUMN IF NOT EXISTS, and adding a column twice fails, so the column list
    // is asked first. A table just created has the column and is left alone.
    if (_database.QueryOne("SELECT 1 FROM pragma_table_info('tokens') WHERE name = 'game'"))
        return;
    _database.Execute("ALTER TABLE tokens ADD COLUMN game INTEGER NOT NULL DEFAULT 0");
    _database.Execute("ALTER TABLE tokens ADD COLUMN issued INTEGER NOT NULL DEFAULT 0");
    // Left at the default 0, the old tokens would count as long expired and FindHolder would
    // refuse them.
    _database.Execute("UPDATE tokens SET issued = ?", {_clock().Ticks()});
}

/// Social logins from before games count as game 0, as the tokens from then do.
void AccountStore::AddSocialLoginGames()
{
    if (!_database.QueryOne("SELECT 1 FROM pragma_table_info('social_logins') WHERE name = 'game'"))
        _database.Execute("ALTER TABLE social_logins ADD COLUMN game INTEGER NOT NULL DEFAULT 0");
}

/// Social logins from before installations were named belong to none.
void AccountStore::AddSocialLoginInstalls()
{
    if (!_database.QueryOne("SELECT 1 FROM pragma_table_info('social_logins') WHERE name = 'install'"))
        _database.Execute("ALTER TABLE social_logins ADD COLUMN install TEXT NOT NULL DEFAULT ''");
}

// Draws numbers until one gives a free name: with 42 drawn, the name is Mayor000042. The row takes
// guest = 1 from the column's default, which matches Account::IsGuest.
std::optional<Account> AccountStore::Create(std::string_view passwordHash, std::uint32_t guestNames,
                                            const NameCheck& taken)
{
    for (int attempt = 0; attempt < GuestNameTries; ++attempt) {
        const std::string name = fmt::format("Mayor{:06}", Secrets::RandomBelow(guestNames));
        // The first test keeps the INSERT from breaking the UNIQUE rule; the second also turns
        // down names that only look like a taken one.
        if (FindByName(name) || taken(name))
            continue;
        const auto row = _database.QueryOne("INSERT INTO accounts (name, password_hash) VALUES (?, ?) RETURNING id",
                                            {name, passwordHash});
        return Account{.Id = IdOf(row).value(), .Name = name};
    }
    return std::nullopt;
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

// Id and hash come from one row, so the caller can fetch them again after a slow check and compare
// the two to see whether the password changed meanwhile.
std::optional<StoredPassword> AccountStore::FindPassword(std::string_view name) const
{
    const auto row = _database.QueryOne("SELECT id, password_hash FROM accounts WHERE name = ?", {name});
    if (!row)
        return std::nullopt;
    return StoredPassword{.AccountId = static_cast<int>(row->Integer(0)), .Hash = row->Text(1)};
}

// The name must be checked beforehand, since one that another account holds breaks the UNIQUE
// rule. An account may change the case of its own name.
void AccountStore::SetName(int accountId, std::string_view name)
{
    _database.Execute("UPDATE accounts SET name = ? WHERE id = ?", {name, accountId});
}

void AccountStore::SetEmail(int accountId, std::string_view email)
{
    _database.Execute("UPDATE accounts SET email = ? WHERE id = ?", {email, accountId});
}

// Choosing a password is what ends being a guest. Tokens stay valid here; ending them is left to
// EndOtherGames.
void AccountStore::SetPassword(int accountId, std::string_view passwordHash)
{
    _database.Execute("UPDATE accounts SET password_hash = ?, guest = 0 WHERE id = ?", {passwordHash, accountId});
}

std::string AccountStore::IssueToken(int accountId, TokenKind kind, std::string_view besideToken)
{
    // The account is part of the condition, so a token of another account starts a new game
    // instead of lending its number. Kind and age are not asked: a session can be issued beside a
    // login token, and the other way round.
    const auto sameGame = besideToken.empty()
                              ? std::nullopt
                              : _database.QueryOne("SELECT game FROM tokens WHERE digest = ? AND account_id = ?",
                                                   {Secrets::Digest(besideToken), accountId});
    // Only games of one account are ever told apart, so a random number will do. Those from before games are 0.
    const std::int64_t game = sameGame ? sameGame->Integer(0) : std::int64_t{Secrets::RandomBelow(NewGames)} + 1;
    const Engine::DateTime now = _clock();

    std::string token = Secrets::NewToken();
    _database.Execute("INSERT INTO tokens (digest, kind, account_id, game, issued) VALUES (?, ?, ?, ?, ?)",
                      {Secrets::Digest(token), static_cast<int>(kind), accountId, game, now.Ticks()});
    // Runs after the insert, so the new token is among the eight kept. SQLite takes OFFSET only
    // with LIMIT, and -1 means no limit: of ids 1 to 11, the newest eight (4 to 11) are skipped
    // and 1 to 3 deleted.
    _database.Execute(R"(DELETE FROM tokens WHERE id IN (
                             SELECT id FROM tokens WHERE account_id = ? AND kind = ?
                             ORDER BY id DESC LIMIT -1 OFFSET ?))",
                      {accountId, static_cast<int>(kind), TokensKept});
    // Strictly older, to agree with the `>=` in FindHolder: a session token exactly 30 days old
    // still works.
    _database.Execute("DELETE FROM tokens WHERE account_id = ? AND kind = ? AND issued < ?",
                      {accountId, static_cast<int>(kind), (now - LifeOf(kind)).Ticks()});
    return token;
}

std::optional<int> AccountStore::FindByToken(std::string_view token, TokenKind kind) const
{
    const auto holder = FindHolder(token, kind);
    return holder ? std::optional(holder->AccountId) : std::nullopt;
}

// Age is checked here too, because expired rows stay until the account is next issued a token of
// that kind. The kind must match, so a session token cannot pass as a login token.
std::optional<TokenHolder> AccountStore::FindHolder(std::string_view token, TokenKind kind) const
{
    const auto row =
        _database.QueryOne("SELECT account_id, game FROM tokens WHERE digest = ? AND kind = ? AND issued >= ?",
                           {Secrets::Digest(token), static_cast<int>(kind), (_clock() - LifeOf(kind)).Ticks()});
    if (!row)
        return std::nullopt;
    return TokenHolder{.AccountId = static_cast<int>(row->Integer(0)), .Game = row->Integer(1)};
}

std::optional<std::int64_t> AccountStore::EndOtherGames(int accountId, std::string_view keptToken,
                                                        std::string_view installKey)
{
    const auto kept = _database.QueryOne("SELECT game FROM tokens WHERE digest = ? AND account_id = ?",
                                         {Secrets::Digest(keptToken), accountId});
    // No game is -1, since those from before games are 0. No installation is '', which no digest is.
    const std::int64_t keptGame = kept ? kept->Integer(0) : -1;
    const std::string keptInstall = installKey.empty() ? std::string() : Secrets::Digest(installKey);
    // Stored games are 0 or more, so with -1 this deletes every token of the account. With game 5
    // kept, its tokens of all kinds stay.
    _database.Execute("DELETE FROM tokens WHERE account_id = ? AND game != ?", {accountId, keptGame});
    // A login token may have been stolen, so where the game names its install, its game alone proves nothing.
    if (keptInstall.empty())
        _database.Execute("DELETE FROM social_logins WHERE account_id = ? AND game != ?", {accountId, keptGame});
    else
        _database.Execute("DELETE FROM social_logins WHERE account_id = ? AND install != ?", {accountId, keptInstall});
    _database.Execute("DELETE FROM known_installs WHERE account_id = ? AND digest != ?", {accountId, keptInstall});
    return kept ? std::optional(keptGame) : std::nullopt;
}

void AccountStore::KnowInstall(int accountId, std::string_view installKey)
{
    // Logging in again from a known install replaces its row with a fresh time, so it becomes the
    // latest and takes no second place.
    _database.Execute("INSERT OR REPLACE INTO known_installs (account_id, digest, used) VALUES (?, ?, ?)",
                      {accountId, Secrets::Digest(installKey), _clock().Ticks()});
    // Two installs noted at the same tick are ordered by rowid, the later row counting as newer.
    _database.Execute(R"(DELETE FROM known_installs WHERE rowid IN (
                             SELECT rowid FROM known_installs WHERE account_id = ?
                             ORDER BY used DESC, rowid DESC LIMIT -1 OFFSET ?))",
                      {accountId, InstallsKept});
}

bool AccountStore::KnowsInstall(int accountId, std::string_view installKey) const
{
    return _database
        .QueryOne("SELECT 1 FROM known_installs WHERE account_id = ? AND digest = ?",
                  {accountId, Secrets::Digest(installKey)})
        .has_value();
}

// A plain INSERT: a second login of one network for the account, or a token already connected to
// any account, breaks a table rule. The caller looks for both first.
void AccountStore::Connect(const TokenHolder& holder, std::string_view network, std::string_view token,
                           std::string_view installKey)
{
    const std::string install = installKey.empty() ? std::string() : Secrets::Digest(installKey);
    _database.Execute("INSERT INTO social_logins (account_id, network, digest, game, install) VALUES (?, ?, ?, ?, ?)",
                      {holder.AccountId, network, Secrets::Digest(token), holder.Game, install});
}

void AccountStore::Disconnect(int accountId, std::string_view network)
{
    _database.Execute("DELETE FROM social_logins WHERE account_id = ? AND network = ?", {accountId, network});
}

// UNIQUE (network, digest) leaves at most one account to find. Social logins have no expiry, so
// they work until disconnected or ended by EndOtherGames.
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
