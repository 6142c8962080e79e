/*
 * Keeps each player's Ledger in the database, and beside it the times of the latest ad rewards. A
 * ledger is spread over three tables: the game itself as serialized messages, the marks of applied
 * actions and away starts, and one row for each welcome back. Save writes all three and Load puts
 * them together again, so a new field needs a place in both. The constructor has to run first, as
 * it creates the tables and adds the columns that an older file lacks.
 */
#include "server/ledger/LedgerStore.h"

#include "game/network/converters/IdleNumberDtoConverter.h"
#include "game/network/wire/WireMessage.h"
#include "server/ledger/Ledger.h"
#include "server/storage/Database.h"

#include <fmt/format.h>

#include <charconv>

namespace Zavrinto::Server {

using Game::Wire::Parse;

namespace {

/// Marks the line of a start that has yet to open a socket.
constexpr std::string_view BeforeFirstSocket = "unopened";
/// Before the game of the account that made the start.
constexpr std::string_view GameOfStart = "game:";

// Splits at each newline. An empty text gives no lines, and a newline at the very end adds none,
// but an empty line in between is kept.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        // Skips the newline as well. The last line may have none, and then end + 1 would reach
        // past the text: for "b", end is 1 and min(2, 1) removes just the one character.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Reads a line as Save writes it: the digest, the ticks, then further words in any order. The line
// "abc 500 unopened game:7" gives the start abc, away since tick 500, before its first socket,
// made by game 7. Words it does not know are passed over, and a digest alone leaves Since at
// MaxValue.
AwayStart ReadAwayStart(std::string_view line)
{
    const std::size_t space = std::min(line.find(' '), line.size());
    AwayStart start{.Start = std::string(line.substr(0, space)), .Since = Engine::DateTime::MaxValue()};
    line.remove_prefix(space);
    for (bool first = true; !line.empty(); first = false) {
        // The line begins with the space before the next word each time round. Two spaces in a row
        // give an empty word, which matches nothing.
        line.remove_prefix(1);
        const std::string_view word = line.substr(0, std::min(line.find(' '), line.size()));
        line.remove_prefix(word.size());
        std::int64_t number = 0;
        // from_chars is content with leading digits, so "12x" reads as 12. `number` is used only
        // where this returns true.
        const auto read = [&](std::string_view digits) {
            return std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc();
        };
        // Only the first word can be the ticks. If it is no number it is still tested as one of
        // the marks below.
        if (first && read(word))
            start.Since = Engine::DateTime::FromTicks(number);
        else if (word == BeforeFirstSocket)
            start.BeforeFirstSocket = true;
        else if (word.starts_with(GameOfStart) && read(word.substr(GameOfStart.size())))
            start.Game = number;
    }
    return start;
}

} // namespace

LedgerStore::LedgerStore(Database& database) : _database(database)
{
    // level and xp repeat what the profile holds, which lets Progress read them without parsing a
    // message.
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
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so each later column is looked
    // for and added by itself. Adding one that is already there would be an error.
    if (!_database.QueryOne("SELECT 1 FROM pragma_table_info('ledger_marks') WHERE name = 'away_start'"))
        _database.Execute("ALTER TABLE ledger_marks ADD COLUMN away_start TEXT NOT NULL DEFAULT ''");
    // The primary key keeps one time for each account, game and ad.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS ad_rewards (
        account_id INTEGER NOT NULL REFERENCES accounts,
        game INTEGER NOT NULL,
        ad TEXT NOT NULL,
        rewarded_at INTEGER NOT NULL,
        PRIMARY KEY (account_id, game, ad)))");
    // The default speaks for rows that were there before the column: their welcome back counts as
    // offered, and the next column lets it count from tick 0. Save writes 0 here itself.
    if (!_database.QueryOne("SELECT 1 FROM pragma_table_info('ledger_marks') WHERE name = 'welcome_back_offered'"))
        _database.Execute("ALTER TABLE ledger_marks ADD COLUMN welcome_back_offered INTEGER NOT NULL DEFAULT 1");
    if (!_database.QueryOne("SELECT 1 FROM pragma_table_info('ledger_marks') WHERE name = 'welcome_back_from'"))
        _database.Execute("ALTER TABLE ledger_marks ADD COLUMN welcome_back_from INTEGER NOT NULL DEFAULT 0");
    // A file from before these were kept holds one welcome back in "ledger_marks", which is read as the oldest here.
    _database.Execute(R"(CREATE TABLE IF NOT EXISTS ledger_welcome_backs (
        account_id INTEGER NOT NULL REFERENCES accounts,
        position INTEGER NOT NULL,
        since INTEGER NOT NULL,
        until INTEGER NOT NULL,
        pay_out BLOB NOT NULL,
        offered_from INTEGER NOT NULL,
        PRIMARY KEY (account_id, position)))");
    // Rows from before these were kept were handed over by the startup that followed them, or will be by the next.
    for (const auto& [column, addition] :
         {std::pair<const char*, Sql>{
              "standing", "ALTER TABLE ledger_welcome_backs ADD COLUMN standing INTEGER NOT NULL DEFAULT 2"},
          {"offerable", "ALTER TABLE ledger_welcome_backs ADD COLUMN offerable INTEGER NOT NULL DEFAULT 1"},
          {"doubled", "ALTER TABLE ledger_welcome_backs ADD COLUMN doubled INTEGER NOT NULL DEFAULT 0"},
          {"carried", "ALTER TABLE ledger_welcome_backs ADD COLUMN carried BLOB NOT NULL DEFAULT x''"},
          {"within_leeway", "ALTER TABLE ledger_welcome_backs ADD COLUMN within_leeway INTEGER NOT NULL DEFAULT 0"}}) {
        // The column's name can be bound here because it is compared as text. ALTER TABLE takes no
        // bound names, which is why each statement is written out whole in the list.
        if (!_database.QueryOne("SELECT 1 FROM pragma_table_info('ledger_welcome_backs') WHERE name = ?", {column}))
            _database.Execute(addition);
    }
}

Ledger LedgerStore::Load(int accountId) const
{
    const auto row = _database.QueryOne(
        R"(SELECT profile, resources, city, managers, chests, quests, boost, last_chest_id, survey_rewarded
           FROM ledgers WHERE account_id = ?)",
        {accountId});
    // Only this row is required. An account without marks or welcome backs keeps the ledger's
    // defaults, such as LastActionTicks 0 and no digests.
    if (!row)
        throw DatabaseError("Account " + std::to_string(accountId) + " has no saved game.");

    // The numbers follow the order of the SELECT above, so a column put in between shifts all that
    // come after it.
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
        "SELECT last_action, last_action_digests, welcome_back, away_start, welcome_back_offered, welcome_back_from "
        "FROM ledger_marks WHERE account_id = ?",
        {accountId});
    if (marks) {
        ledger.LastActionTicks = marks->Integer(0);
        ledger.LastActionDigests = Lines(marks->Text(1));
        // Each line is a digest and, since when it is away, its ticks, then what else is known of the start; an
        // older file holds one digest alone.
        for (const std::string& line : Lines(marks->Text(3)))
            ledger.AwayStarts.push_back(ReadAwayStart(line));
        // The one welcome back of an older file, offered or not; it can no longer be named, as its start is over.
        const auto older = Parse<IdleResourceSyncData>(marks->Text(2));
        // Save writes 0 and an empty blob to these columns, so only a row from an older file gets
        // in here. It is added ahead of the rows below because it counts as the oldest.
        if (marks->Integer(4) != 0 && older.ByteSizeLong() > 0) {
            ledger.WelcomeBacks.Add({.Until = Engine::DateTime::MinValue(),
                                     .PayOut = older,
                                     .OfferedFrom = Engine::DateTime::FromTicks(marks->Integer(5))});
        }
    }
    // Sorted by position, the entries come back in the order in which Save numbered them.
    for (const Row& row : _database.Query(
             R"(SELECT since, until, pay_out, offered_from, standing, offerable, doubled, carried, within_leeway
                FROM ledger_welcome_backs WHERE account_id = ? ORDER BY position)",
             {accountId})) {
        // Tested below before the cast: a number outside 0 to 2, such as 3, is read as Paid.
        const std::int64_t standing = row.Integer(4);
        // The initializers have to follow the order of the struct's fields, not that of the
        // columns, so the indexes jump: within_leeway is column 8 but comes before doubled, column
        // 6.
        ledger.WelcomeBacks.Add(
            {.Since = Engine::DateTime::FromTicks(row.Integer(0)),
             .Until = Engine::DateTime::FromTicks(row.Integer(1)),
             .PayOut = Parse<IdleResourceSyncData>(row.Text(2)),
             .OfferedFrom = Engine::DateTime::FromTicks(row.Integer(3)),
             .Offerable = row.Integer(5) != 0,
             .WithinLeeway = row.Integer(8) != 0,
             .Doubled = row.Integer(6) != 0,
             .State = standing >= 0 && standing <= 2 ? WelcomeBack::Standing(standing) : WelcomeBack::Standing::Paid,
             .Carried = Game::IdleNumberDtoConverter::Convert(Parse<IdleNumberDTO>(row.Text(7)))});
    }
    return ledger;
}

void LedgerStore::Save(const Ledger& ledger)
{
    // REPLACE removes the old row and writes a new one, so nothing of the old row is kept. A
    // column left out of the list would fall back to its default, or fail where it is NOT NULL
    // without one.
    _database.Execute(R"(REPLACE INTO ledgers (account_id, level, xp, profile, resources, city, managers, chests,
                                               quests, boost, last_chest_id, survey_rewarded)
                         VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
                      {ledger.AccountId, ledger.Profile.level(), ledger.Profile.xp(),
                       Blob{ledger.Profile.SerializeAsString()}, Blob{ledger.Resources.SerializeAsString()},
                       Blob{ledger.City.SerializeAsString()}, Blob{ledger.Managers.SerializeAsString()},
                       Blob{ledger.Chests.SerializeAsString()}, Blob{ledger.Quests.SerializeAsString()},
                       Blob{ledger.Boost.SerializeAsString()}, ledger.LastChestId, ledger.SurveyRewarded ? 1 : 0});

    // Joined by newlines, with none after the last, for Lines to split again. A digest must not
    // hold a newline itself.
    std::string digests;
    for (const std::string& digest : ledger.LastActionDigests)
        digests += (digests.empty() ? "" : "\n") + digest;
    std::string awayStarts;
    for (const AwayStart& away : ledger.AwayStarts) {
        // ReadAwayStart ends the digest at the first space, so Start may hold neither a space nor
        // a newline. The ticks have to come right after it, as they are looked for only there.
        awayStarts += fmt::format("{}{} {}", awayStarts.empty() ? "" : "\n", away.Start, away.Since.Ticks());
        if (away.BeforeFirstSocket)
            awayStarts += fmt::format(" {}", BeforeFirstSocket);
        // Left out when the game is not known, so that it is read back as none rather than as game
        // 0.
        if (away.Game)
            awayStarts += fmt::format(" {}{}", GameOfStart, *away.Game);
    }
    // The columns for a single welcome back are cleared, as Load has moved that one into the book
    // and it is written with the others below. Kept here, it would be added a second time at the
    // next Load.
    _database.Execute(R"(REPLACE INTO ledger_marks (account_id, last_action, last_action_digests, welcome_back,
                                                    away_start, welcome_back_offered, welcome_back_from)
                         VALUES (?, ?, ?, ?, ?, ?, ?))",
                      {ledger.AccountId, ledger.LastActionTicks, digests, Blob{}, awayStarts, 0, 0});

    // All rows are removed and written anew with positions from 0, so an entry that has left the
    // book leaves no row behind.
    _database.Execute("DELETE FROM ledger_welcome_backs WHERE account_id = ?", {ledger.AccountId});
    std::int64_t position = 0;
    for (const WelcomeBack& welcomeBack : ledger.WelcomeBacks.Entries()) {
        _database.Execute(
            R"(INSERT INTO ledger_welcome_backs (account_id, position, since, until, pay_out, offered_from, standing,
                                                 offerable, doubled, carried, within_leeway)
               VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
            {ledger.AccountId, position++, welcomeBack.Since.Ticks(), welcomeBack.Until.Ticks(),
             Blob{welcomeBack.PayOut.SerializeAsString()}, welcomeBack.OfferedFrom.Ticks(),
             static_cast<std::int64_t>(welcomeBack.State), welcomeBack.Offerable ? 1 : 0, welcomeBack.Doubled ? 1 : 0,
             Blob{Game::IdleNumberDtoConverter::Convert(welcomeBack.Carried).SerializeAsString()},
             welcomeBack.WithinLeeway ? 1 : 0});
    }
}

// Gives 0 and 0 for an account without a saved game, where Load throws. The xp is the profile's,
// so it is what remains after the level-ups and not the lifetime total.
std::pair<std::int64_t, std::int64_t> LedgerStore::Progress(int accountId) const
{
    const auto row = _database.QueryOne("SELECT level, xp FROM ledgers WHERE account_id = ?", {accountId});
    return row ? std::pair(row->Integer(0), row->Integer(1)) : std::pair<std::int64_t, std::int64_t>();
}

// Nothing means that no reward is on record, which includes one that SetLastAdReward has cleared
// away. The answer is therefore of no use for waits longer than a day.
std::optional<Engine::DateTime> LedgerStore::LastAdReward(int accountId, std::int64_t game,
                                                          const std::string& adId) const
{
    const auto row = _database.QueryOne(
        "SELECT rewarded_at FROM ad_rewards WHERE account_id = ? AND game = ? AND ad = ?", {accountId, game, adId});
    if (!row)
        return std::nullopt;
    return Engine::DateTime::FromTicks(row->Integer(0));
}

void LedgerStore::SetLastAdReward(int accountId, std::int64_t game, const std::string& adId, Engine::DateTime at)
{
    // Clears this account's rewards of any game and ad that lie more than a day before `at`; one
    // of exactly a day stays. The day is counted from the time passed in, not from a clock.
    _database.Execute("DELETE FROM ad_rewards WHERE account_id = ? AND rewarded_at < ?",
                      {accountId, at.Ticks() - Engine::TimeSpan::TicksPerDay});
    // Takes the place of the earlier time for the same account, game and ad, even when `at` is the
    // earlier of the two.
    _database.Execute("REPLACE INTO ad_rewards (account_id, game, ad, rewarded_at) VALUES (?, ?, ?, ?)",
                      {accountId, game, adId, at.Ticks()});
}

} // namespace Zavrinto::Server
