#include "server/storage/Database.h"

#include "engine/core/Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <iostream>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Zavrinto::Server {

namespace {

/// Stamped into the file, by a statement that takes no arguments: keep the two alike.
constexpr std::int64_t FormatVersion = 1;
constexpr Sql StampFormatVersion = "PRAGMA user_version = 1";

/// SQLite takes a null pointer for NULL, even with length 0.
const char* DataOf(std::string_view text)
{
    return text.empty() ? "" : text.data();
}

int Bind(sqlite3_stmt& statement, int position, const Database::Argument& argument)
{
    if (const auto* number = std::get_if<std::int64_t>(&argument))
        return sqlite3_bind_int64(&statement, position, *number);
    if (const auto* text = std::get_if<std::string_view>(&argument))
        return sqlite3_bind_text64(&statement, position, DataOf(*text), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    const std::string_view bytes = std::get<Blob>(argument).Bytes;
    return sqlite3_bind_blob64(&statement, position, DataOf(bytes), bytes.size(), SQLITE_STATIC);
}

/// Only its owner may read the file. SQLite gives its journal and shared memory the rights of the file, but those
/// of an older version may still be open to all.
void MakePrivate(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw DatabaseError(fmt::format("it cannot be opened: {}", std::generic_category().message(errno)));
    const int changed = fchmod(descriptor, S_IRUSR | S_IWUSR);
    close(descriptor);
    if (changed != 0)
        throw DatabaseError(fmt::format("its rights cannot be set: {}", std::generic_category().message(errno)));
    for (const char* companion : {"-wal", "-shm"})
        chmod((file.string() + companion).c_str(), S_IRUSR | S_IWUSR);
}

void Rewind(sqlite3_stmt* statement)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace

Row::Row(sqlite3_stmt& statement)
{
    for (int column = 0; column < sqlite3_column_count(&statement); ++column) {
        Cell& cell = _cells.emplace_back();
        if (sqlite3_column_type(&statement, column) == SQLITE_INTEGER)
            cell.Integer = sqlite3_column_int64(&statement, column);
        else if (const void* bytes = sqlite3_column_blob(&statement, column))
            cell.Text.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(&statement, column));
    }
}

Database::Database(const std::filesystem::path& file, FailureReport onFailure) : _onFailure(std::move(onFailure))
{
    try {
        MakePrivate(file);
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
        _connection.reset(connection);
        Check(opened);
        Verify();

        // A commit survives a crash of the game without waiting for the disk. A power cut may lose the last few.
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL");
        Execute("PRAGMA foreign_keys = ON");
        Execute(StampFormatVersion);
    } catch (const DatabaseError& error) {
        throw DatabaseError(fmt::format("The saved games in {} are damaged or cannot be used ({}). The file was left "
                                        "as it is: restore it from a backup, or move the whole data folder away to "
                                        "start a new game.",
                                        file.string(), error.what()));
    }
}

std::vector<Row> Database::Query(Sql sql, Arguments arguments)
{
    const std::unique_ptr<sqlite3_stmt, decltype(&Rewind)> statement(&Prepare(sql), &Rewind);
    int position = 0;
    for (const Argument& argument : arguments)
        Check(Bind(*statement, ++position, argument));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.emplace_back(*statement);
    Check(result);
    return rows;
}

std::optional<Row> Database::QueryOne(Sql sql, Arguments arguments)
{
    std::vector<Row> rows = Query(sql, arguments);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::AfterCommit(std::function<void()> work)
{
    if (sqlite3_get_autocommit(_connection.get()) != 0)
        work();
    else
        _afterCommit.push_back(std::move(work));
}

void Database::Verify()
{
    // Closing would otherwise fold the journal into a file that we are about to refuse.
    Check(sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));

    if (Query("PRAGMA integrity_check(1)").at(0).Text(0) != "ok")
        throw DatabaseError("the integrity check failed");
    const std::int64_t version = Query("PRAGMA user_version").at(0).Integer(0);
    if (version > FormatVersion)
        throw DatabaseError("they are from a newer version of the game");
    if (version <= 0 && QueryOne("SELECT 1 FROM sqlite_schema LIMIT 1"))
        throw DatabaseError("it is another program's database");

    Check(sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

sqlite3_stmt& Database::Prepare(Sql sql)
{
    auto& statement = _statements[sql.Text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v3(_connection.get(), sql.Text, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
        statement.reset(prepared);
    }
    return *statement;
}

void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(_connection.get()));
}

void Database::Release::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Transaction::Transaction(Database& database) : _database(database)
{
    _database.Execute("BEGIN");
}

Transaction::~Transaction()
{
    if (_committed)
        return;
    _database._afterCommit.clear();
    try {
        _database.Execute("ROLLBACK");
    } catch (const DatabaseError&) {
        // After some failures, such as a full disk, SQLite has rolled back already.
    }
}

void Transaction::Commit()
{
    _database.Execute("COMMIT");
    _committed = true;
    // The change is stored, so whoever asked for it hears that it was made, and each work after it still runs.
    for (const auto& work : std::exchange(_database._afterCommit, {})) {
        try {
            work();
        } catch (...) {
            const std::string message = "Work after a commit failed: " + Engine::CurrentExceptionText();
            if (_database._onFailure)
                _database._onFailure(message);
            else
                std::cerr << message << '\n';
        }
    }
}

} // namespace Zavrinto::Server
