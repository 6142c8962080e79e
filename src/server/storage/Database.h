#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Zavrinto::Server {

/// The database cannot be opened, read or written.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The text of a statement. Only a literal converts to it, so outside input can never become SQL.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}
    const char* Text;
};

/// Marks an argument as binary data rather than text.
struct Blob {
    std::string_view Bytes;
};

/// One row of a result. NULL reads as 0 or as the empty text.
class Row {
public:
    explicit Row(sqlite3_stmt& statement);

    std::int64_t Integer(int column) const { return _cells.at(column).Integer; }
    /// For text and blob columns alike.
    const std::string& Text(int column) const { return _cells.at(column).Text; }

private:
    struct Cell {
        std::int64_t Integer = 0;
        std::string Text;
    };

    std::vector<Cell> _cells;
};

/// The server's SQLite file, used by one thread at a time. Each statement is prepared once, and takes its values as
/// arguments for its "?"s. Every function throws DatabaseError.
class Database {
public:
    using Argument = std::variant<std::int64_t, std::string_view, Blob>;
    using Arguments = std::initializer_list<Argument>;

    using FailureReport = std::function<void(const std::string& message)>;

    /// Makes the file when it is missing, readable by its owner only. One that is damaged, foreign or too new is
    /// refused and left as it is. `onFailure` hears of work after a commit that failed; without it, standard error.
    explicit Database(const std::filesystem::path& file, FailureReport onFailure = {});

    void Execute(Sql sql, Arguments arguments = {}) { Query(sql, arguments); }
    std::vector<Row> Query(Sql sql, Arguments arguments = {});
    std::optional<Row> QueryOne(Sql sql, Arguments arguments = {});

    /// Runs `work` once the transaction under way is committed, or at once outside one; a rollback drops it. So the
    /// work may begin a transaction of its own. What it throws after a commit is reported, and the commit stands.
    void AfterCommit(std::function<void()> work);

private:
    friend class Transaction;

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void Verify();
    sqlite3_stmt& Prepare(Sql sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Release> _connection;
    std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> _statements;
    std::vector<std::function<void()>> _afterCommit;
    FailureReport _onFailure;
};

/// Undoes everything written during its life, unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& _database;
    bool _committed = false;
};

} // namespace Zavrinto::Server
