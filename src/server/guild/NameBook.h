#pragma once

#include "server/chat/ShownText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zavrinto::Server {

class Database;

/// Whose names must differ: players (those with an account and the sample players) among themselves, and guilds.
enum class NameKind { Player = 0, Guild = 1 };

/// A name as it would be stored, or the refusal that tells the player what is wrong with it.
struct NameCheck {
    std::string Name;
    /// Empty when the name can be given.
    std::string Refusal;

    explicit operator bool() const { return Refusal.empty(); }
};

/// Which names are taken, compared as players see them (ShownText::KeysOf). It keeps a table of its own beside the
/// accounts and the guilds, and adds what is missing there before each look-up, so names given elsewhere count too.
class NameBook {
public:
    explicit NameBook(Database& database);

    /// Most characters of a name. Each takes at most 4 bytes, so a stored name has at most 128 bytes.
    static constexpr std::size_t MostCharacters = 32;
    static constexpr std::size_t MostBytes = MostCharacters * 4;

    /// Settles `given` as a name of `kind` for `holder`, and checks what it holds, how many characters it has (a
    /// player's at least 1, a guild's at least 3) and whether it looks like a name that another holder has.
    NameCheck Check(NameKind kind, std::string_view given, std::int64_t holder);
    /// What the check says of a name that looks like another holder's.
    static std::string TakenRefusal(NameKind kind);

    /// Whether a holder other than `holder` has a name that looks like `settledName`.
    bool Taken(NameKind kind, std::string_view settledName, std::int64_t holder);
    /// After `holder` has been given `settledName`.
    void Hold(NameKind kind, std::int64_t holder, std::string_view settledName);
    /// After a guild has gone.
    void Release(NameKind kind, std::int64_t holder);

private:
    void AddShapedKeys();
    void CatchUp(NameKind kind);
    void Put(NameKind kind, std::int64_t holder, const ShownText::NameKeys& keys);

    Database& _database;
};

} // namespace Zavrinto::Server
