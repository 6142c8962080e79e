#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zavrinto::Server {

class Database;

/// A player's account, as others may see it.
struct Account {
    int Id = 0;
    /// Unique, whatever the case, and without a colon.
    std::string Name;
    /// Until the player has chosen a password.
    bool IsGuest = true;
};

/// What a token lets its holder do. The numbers are stored.
enum class TokenKind { Login = 1, Session = 2, Socket = 3 };

/// Who holds a token: the account, and the game of the account that it belongs to.
struct TokenHolder {
    int AccountId = 0;
    std::int64_t Game = 0;
};

/// An account's password hash, to be checked away from the server's thread.
struct StoredPassword {
    int AccountId = 0;
    std::string Hash;

    bool operator==(const StoredPassword&) const = default;
};

/// The accounts and their ways in. Passwords and tokens are stored only as hashes. Password hashes are made and
/// checked by the caller, because that is slow.
class AccountStore {
public:
    using Clock = std::function<Engine::DateTime()>;

    AccountStore(Database& database, Clock clock);

    /// Whether a name looks like one that is taken already.
    using NameCheck = std::function<bool(std::string_view name)>;

    /// A guest with a name made up from one of `guestNames` numbers, which neither is nor looks like a name that is
    /// taken. Nothing when no such name is left.
    std::optional<Account> Create(std::string_view passwordHash, std::uint32_t guestNames, const NameCheck& taken);
    /// Throws for an unknown id.
    Account Get(int accountId) const;
    std::optional<int> FindByName(std::string_view name) const;
    std::optional<StoredPassword> FindPassword(std::string_view name) const;

    void SetName(int accountId, std::string_view name);
    void SetEmail(int accountId, std::string_view email);
    void SetPassword(int accountId, std::string_view passwordHash);

    /// The account's few latest tokens of each kind stay valid until they expire, also across a restart. A token
    /// issued beside another (of the same account) belongs to the same game; one issued beside none starts a game.
    std::string IssueToken(int accountId, TokenKind kind, std::string_view besideToken = {});
    std::optional<int> FindByToken(std::string_view token, TokenKind kind) const;
    std::optional<TokenHolder> FindHolder(std::string_view token, TokenKind kind) const;
    /// Every token of the account ends but those of the game that `keptToken` belongs to. Of the social logins, those
    /// connected with `installKey` stay, or where it is empty (a game that names no install), those of the kept game.
    /// Every other install that the account knows is forgotten. Gives the kept game, or nothing when `keptToken` is
    /// none of the account's and every token ended.
    std::optional<std::int64_t> EndOtherGames(int accountId, std::string_view keptToken, std::string_view installKey);

    /// An install that logged in to the account by password, named by the secret `installKey`. The account knows its
    /// few latest ones.
    void KnowInstall(int accountId, std::string_view installKey);
    bool KnowsInstall(int accountId, std::string_view installKey) const;

    /// No social network can be asked from here, so a connected token works as a secret of its own. It belongs to the
    /// game that connected it, and to the installation that `installKey` names, if any: it ends with that game's tokens
    /// unless a new password is chosen on the same installation.
    void Connect(const TokenHolder& holder, std::string_view network, std::string_view token,
                 std::string_view installKey);
    void Disconnect(int accountId, std::string_view network);
    std::optional<int> FindBySocialToken(std::string_view network, std::string_view token) const;
    std::vector<std::string> ConnectedNetworks(int accountId) const;

private:
    void AddTokenLives();
    void AddSocialLoginGames();
    void AddSocialLoginInstalls();

    Database& _database;
    Clock _clock;
};

} // namespace Zavrinto::Server
