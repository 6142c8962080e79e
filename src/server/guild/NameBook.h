#pragma once

#include "server/chat/ShownText.h"

#include <cstdint>
#include <string_view>

namespace Zavrinto::Server {

class Database;

/// Whose names must differ: players (those with an account and the sample players) among themselves, and guilds.
enum class NameKind { Player = 0, Guild = 1 };

/// Which names are taken, compared as players see them (ShownText::KeysOf). It keeps a table of its own beside the
/// accounts and the guilds, and adds what is missing there before each look-up, so names given elsewhere count too.
class NameBook {
public:
    explicit NameBook(Database& database);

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
