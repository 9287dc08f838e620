/*
 * Opens one SQLite connection, lays out the tables and runs single statements on it. The
 * constructor finishes the schema before a caller can use the tables; after that, threads share
 * the connection and take turns through the mutex in run(). Result codes go through check(), which
 * turns a failure into an exception with SQLite's own message.
 */
#include "Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace service {
namespace {

/// How long to wait for another process, such as an operator's command, to finish writing.
constexpr int kBusyMilliseconds = 5000;

// Runs at each opening, so tables and trigger are made only if missing. The journal mode comes
// before BEGIN because SQLite cannot switch to WAL inside a transaction. The default
// last_daily_day of -1 lies before day 0, so a new wallet has no claim behind it.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS wallets (
        id_hash TEXT PRIMARY KEY,
        coins INTEGER NOT NULL CHECK (coins >= 0),
        last_daily_day INTEGER NOT NULL DEFAULT -1
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS skin_winners (
        pack TEXT NOT NULL,
        winner TEXT NOT NULL,
        PRIMARY KEY (pack, winner)
    ) WITHOUT ROWID;
    -- A spend that names its request: the same request of the same wallet is spent once, and answered again with
    -- the balance that it left. Recording one takes its amount from the wallet, in the same statement.
    CREATE TABLE IF NOT EXISTS spends (
        id_hash TEXT NOT NULL REFERENCES wallets (id_hash),
        request TEXT NOT NULL,
        amount INTEGER NOT NULL,
        balance INTEGER NOT NULL,
        PRIMARY KEY (id_hash, request)
    ) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS spend_takes_its_amount AFTER INSERT ON spends BEGIN
        UPDATE wallets SET coins = coins - NEW.amount WHERE id_hash = NEW.id_hash;
    END;
    CREATE TABLE IF NOT EXISTS pack_versions (
        pack TEXT NOT NULL,
        version INTEGER NOT NULL,
        digest TEXT NOT NULL,
        PRIMARY KEY (pack, version),
        UNIQUE (pack, digest)
    ) WITHOUT ROWID;
    COMMIT;
)";

int bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes no copy, so the string must stay alive and unchanged until the statement
    // is done with it.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

Database::Database(const std::string& path) : path_(path), connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Taken over before the check: SQLite usually hands out a connection even when opening fails,
    // which must be closed and from which check() reads the message.
    connection_.reset(opened);
    check(result);
    check(sqlite3_busy_timeout(opened, kBusyMilliseconds));
    check(sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
}

std::optional<std::int64_t> Database::run(const char* sql, std::initializer_list<Value> values) {
    const std::lock_guard lock(mutex_);
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    // Declared after the lock, so the statement is finalized before another thread gets the
    // connection, also when a check throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1, so the first value becomes ?1.
    for (const Value& value : values) check(service::bind(statement, ++index, value));

    // The commit comes with the last step, so a row that was already returned proves nothing yet.
    std::optional<std::int64_t> first;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!first) first = sqlite3_column_int64(statement, 0);
    }
    check(result);
    return first;
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw std::runtime_error(path_ + ": " + sqlite3_errmsg(connection_.get()));
}

}  // namespace service
