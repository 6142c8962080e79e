/*
 * Decides whether a player or a guild may have a name, by comparing keys kept in the table
 * name_keys. Check settles the text, measures it and asks Taken. Taken and Hold both run CatchUp
 * first, which writes keys for accounts, sample players or guilds that have no row yet. Two names
 * of one kind clash when either key of the one equals either key of the other. Check books nothing
 * for the name it is asked about: the caller has to call Hold once the name is given, and Release
 * when a guild goes.
 */
#include "server/guild/NameBook.h"

#include "server/chat/ShownText.h"
#include "server/guild/GuildStore.h"
#include "server/storage/Database.h"

namespace Zavrinto::Server {

namespace {

// The number stored in the column `kind`. CatchUp writes the same numbers out in its SQL, 0 for
// players and 1 for guilds, so they have to change together, along with the rows already stored.
std::int64_t KindOf(NameKind kind)
{
    return static_cast<std::int64_t>(kind);
}

std::string Whose(NameKind kind)
{
    return kind == NameKind::Player ? "A player's name" : "A guild's name";
}

// Each text goes on from Whose and gets its full stop in Check, as in "A player's name is not
// valid UTF-8."
std::string_view FaultText(ShownText::NameFault fault)
{
    using enum ShownText::NameFault;
    switch (fault) {
    case Malformed: return "is not valid UTF-8";
    case Control: return "holds a control character";
    case Separator: return "holds a line or paragraph separator";
    case Format: return "holds a format character (an invisible one, or one that turns the text's direction)";
    case Blank: return "holds a letter that draws as nothing";
    case Hidden: return "holds a character that shows nothing where it stands";
    case Marks: return "holds more combining marks in a row than a letter takes";
    }
    return "cannot be used";
}

std::string Characters(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " character" : " characters");
}

} // namespace

NameBook::NameBook(Database& database) : _database(database)
{
    // The primary key allows one row per kind and holder, which is what lets Put replace a
    // holder's keys.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS name_keys (
        kind INTEGER NOT NULL,
        holder INTEGER NOT NULL,
        key TEXT NOT NULL,
        shaped_key TEXT NOT NULL,
        PRIMARY KEY (kind, holder)))");
    // Has to come before the indexes: a table without the column shaped_key could not take the
    // second one.
    AddShapedKeys();
    _database.Execute("CREATE INDEX IF NOT EXISTS name_keys_by_key ON name_keys (kind, key)");
    _database.Execute("CREATE INDEX IF NOT EXISTS name_keys_by_shaped_key ON name_keys (kind, shaped_key)");
}

/// A file from before shaped keys loses its keys, and the next look-up makes them all again from the names. Emptied
/// first, a table that has the column always has its keys.
void NameBook::AddShapedKeys()
{
    if (_database.QueryOne("SELECT 1 FROM pragma_table_info('name_keys') WHERE name = 'shaped_key'"))
        return;
    _database.Execute("DELETE FROM name_keys");
    // SQLite adds a NOT NULL column only with a default. No row keeps it, as the table is empty by
    // now and Put writes both keys.
    _database.Execute("ALTER TABLE name_keys ADD COLUMN shaped_key TEXT NOT NULL DEFAULT ''");
}

NameCheck NameBook::Check(NameKind kind, std::string_view given, std::int64_t holder)
{
    auto settled = ShownText::SettleName(given);
    if (const auto* fault = std::get_if<ShownText::NameFault>(&settled))
        return {.Refusal = Whose(kind) + " " + std::string(FaultText(*fault)) + "."};
    // From here on a refusal carries the settled name with it; only a fault found above leaves
    // Name empty.
    NameCheck check{.Name = std::get<std::string>(std::move(settled))};
    const std::size_t fewest = kind == NameKind::Player ? 1 : 3;
    const std::size_t characters = ShownText::CharactersOf(check.Name);
    // The length tests come before Taken, which reads the database and may write to it. A guild's
    // name of 2 characters is refused, 3 and 32 pass, and 33 are refused.
    if (characters < fewest)
        check.Refusal = Whose(kind) + " is too short: it needs at least " + Characters(fewest) + ".";
    else if (characters > MostCharacters || check.Name.size() > MostBytes)
        check.Refusal = Whose(kind) + " is too long: it may have at most " + Characters(MostCharacters) + ".";
    else if (Taken(kind, check.Name, holder))
        check.Refusal = TakenRefusal(kind);
    return check;
}

std::string NameBook::TakenRefusal(NameKind kind)
{
    return kind == NameKind::Player ? "Another player has that name, or one that looks like it."
                                    : "Another guild has that name, or one that looks like it.";
}

// The row of `holder` is left out, so a holder can change to a name that looks like the present
// one.
bool NameBook::Taken(NameKind kind, std::string_view settledName, std::int64_t holder)
{
    CatchUp(kind);
    const ShownText::NameKeys keys = ShownText::KeysOf(settledName);
    return _database
        .QueryOne("SELECT 1 FROM name_keys WHERE kind = ?1 AND holder != ?2 AND "
                  "(key IN (?3, ?4) OR shaped_key IN (?3, ?4))",
                  {KindOf(kind), holder, keys.Folded, keys.Shaped})
        .has_value();
}

// Catching up first is needed because CatchUp looks only above the highest number known. If guild
// 9 got its row while 7 and 8 had none, those two would never be found again.
void NameBook::Hold(NameKind kind, std::int64_t holder, std::string_view settledName)
{
    CatchUp(kind);
    Put(kind, holder, ShownText::KeysOf(settledName));
}

// The guild has to be gone from its own table by the next look-up: if its number is above those
// still held here, CatchUp would write its keys again.
void NameBook::Release(NameKind kind, std::int64_t holder)
{
    _database.Execute("DELETE FROM name_keys WHERE kind = ? AND holder = ?", {KindOf(kind), holder});
}

/// Accounts and guilds are numbered upwards and renamed only through Hold, so only those after the last one known
/// can be missing. The sample players are few.
void NameBook::CatchUp(NameKind kind)
{
    std::vector<Row> missing;
    if (kind == NameKind::Player) {
        // Sample players share kind 0 with the accounts but are numbered from SampleIdsFrom. If
        // they counted in the maximum, accounts below them would no longer be found.
        missing =
            _database.Query("SELECT id, name FROM accounts WHERE id > (SELECT COALESCE(MAX(holder), 0) FROM name_keys "
                            "WHERE kind = 0 AND holder < ?)",
                            {std::int64_t(GuildStore::SampleIdsFrom)});
        // Looked up by missing row rather than by highest number, so gaps among the sample players
        // are filled too.
        for (Row& row : _database.Query("SELECT id, name FROM guild_sample_players s WHERE NOT EXISTS "
                                        "(SELECT 1 FROM name_keys k WHERE k.kind = 0 AND k.holder = s.id)"))
            missing.push_back(std::move(row));
    } else {
        missing = _database.Query("SELECT id, name FROM guilds WHERE id > "
                                  "(SELECT COALESCE(MAX(holder), 0) FROM name_keys WHERE kind = 1)");
    }
    // A name from before these rules may not settle; it then stands for itself.
    for (const Row& row : missing) {
        const auto settled = ShownText::SettledName(row.Text(1));
        Put(kind, row.Integer(0),
            settled ? ShownText::KeysOf(*settled) : ShownText::NameKeys{row.Text(1), row.Text(1)});
    }
}

void NameBook::Put(NameKind kind, std::int64_t holder, const ShownText::NameKeys& keys)
{
    _database.Execute("INSERT OR REPLACE INTO name_keys (kind, holder, key, shaped_key) VALUES (?, ?, ?, ?)",
                      {KindOf(kind), holder, keys.Folded, keys.Shaped});
}

} // namespace Zavrinto::Server
