#pragma once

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

/// The accounts and their ways in. Passwords and tokens are stored only as hashes.
class AccountStore {
public:
    explicit AccountStore(Database& database);

    /// A guest with a made-up name.
    Account Create(std::string_view password);
    /// Throws for an unknown id.
    Account Get(int accountId) const;
    std::optional<int> FindByName(std::string_view name) const;
    std::optional<int> FindByPassword(std::string_view name, std::string_view password) const;

    void SetName(int accountId, std::string_view name);
    void SetEmail(int accountId, std::string_view email);
    void SetPassword(int accountId, std::string_view password);

    /// The account's few latest tokens of each kind stay valid, also across a restart.
    std::string IssueToken(int accountId, TokenKind kind);
    std::optional<int> FindByToken(std::string_view token, TokenKind kind) const;

    /// No social network can be asked from here, so a connected token works as a secret of its own.
    void Connect(int accountId, std::string_view network, std::string_view token);
    void Disconnect(int accountId, std::string_view network);
    std::optional<int> FindBySocialToken(std::string_view network, std::string_view token) const;
    std::vector<std::string> ConnectedNetworks(int accountId) const;

private:
    Database& _database;
};

} // namespace Zavrinto::Server
