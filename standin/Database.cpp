#include "standin/Database.h"

#include <sqlite3.h>

namespace standin {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

constexpr const char* SET_UP[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = FULL",
    "CREATE TABLE IF NOT EXISTS people (facebook_id TEXT PRIMARY KEY, name TEXT NOT NULL, circle INTEGER NOT NULL,"
    " sample INTEGER NOT NULL, user_id TEXT UNIQUE, channel TEXT)",
    "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, issuer INTEGER NOT NULL, facebook_id TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions (user_id TEXT PRIMARY KEY, device TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS saves (user_id TEXT PRIMARY KEY, data TEXT NOT NULL, revision INTEGER NOT NULL,"
    " device TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS requests (id INTEGER PRIMARY KEY AUTOINCREMENT, recipient TEXT NOT NULL,"
    " record TEXT NOT NULL, due INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS requests_by_recipient ON requests (recipient)",
    "CREATE TABLE IF NOT EXISTS deletions (request TEXT PRIMARY KEY, token_digest TEXT NOT NULL,"
    " time INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS gifts_sent (sender TEXT NOT NULL, recipient TEXT NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (sender, recipient))",
    "CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL,"
    " message TEXT NOT NULL)",
};

sqlite3* open(const Path& file) {
    // SQLite would make the file readable by everybody. An empty file is an empty database.
    if (!files::exists(file) && files::write(file, "")) return nullptr;
    sqlite3* connection = nullptr;
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    return connection;
}

int bindValue(sqlite3_stmt* statement, int position, const Json& value) {
    if (!value.is_string()) return sqlite3_bind_int64(statement, position, value.get<int64_t>());
    const auto& text = value.get_ref<const std::string&>();
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json readColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    const auto* text = sqlite3_column_text(statement, column);
    return std::string(text, text + sqlite3_column_bytes(statement, column));
}

Json readRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row[sqlite3_column_name(statement, column)] = readColumn(statement, column);
    }
    return row;
}

// Runs after each commit, before the answer: the main file then holds every answered write, and the emptied journal
// at most the write under way. SQLite skips a damaged journal without a word, and a journal that kept commits already
// copied could lay their older pages over newer ones. While another program reads the file, the checkpoint waits for
// it as for a lock. If it still cannot finish, the write is answered from the journal alone, where damage can cost it
// until a later commit copies it over.
int foldJournal(void*, sqlite3* connection, const char* database, int) {
    sqlite3_wal_checkpoint_v2(connection, database, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return SQLITE_OK;
}

// The first statement of the set-up writes the first page of a new database, and SQLite deletes the journal and the
// index beside a database only when it closes it. An empty file beside either of them has lost all that it held.
bool wasEmptied(const Path& file) {
    std::error_code error;
    const bool empty = std::filesystem::file_size(file, error) == 0 && !error;
    return empty && (files::exists(file.string() + "-wal") || files::exists(file.string() + "-shm"));
}

}  // namespace

Database::Database(const Path& file) : connection(open(file), sqlite3_close) {
    if (connection) {
        sqlite3_busy_timeout(connection.get(), BUSY_TIMEOUT_MS);
        sqlite3_wal_hook(connection.get(), foldJournal, nullptr);
    }
    // Writing to a damaged file could destroy what can still be rescued from it. Closing would copy what the
    // journal holds into it, and delete the journal.
    if (wasEmptied(file) || toText(member(first("PRAGMA quick_check(1)"), "quick_check")) != "ok") {
        fail("the database is damaged");
        if (connection) sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return;
    }
    for (const char* statement : SET_UP) query(statement);
}

std::vector<Json> Database::run(const char* sql, const Json& values) {
    if (!connection) fail("the file cannot be made");
    // A failure may have ended the transaction, and a later statement would then take effect on its own.
    if (!_failure.empty()) return {};

    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr);
    for (size_t index = 0; index < values.size() && result == SQLITE_OK; ++index) {
        result = bindValue(statement, int(index) + 1, values[index]);
    }
    std::vector<Json> rows;
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    }
    if (result != SQLITE_DONE) {
        fail(sqlite3_errmsg(connection.get()));
        rows.clear();
    }
    sqlite3_finalize(statement);
    return rows;
}

Json Database::parsed(const Json& row, std::string_view column) {
    auto value = parseJson(toText(member(row, column)));
    if (!value) fail("a stored record is damaged");
    return std::move(value).value_or(Json());
}

bool Database::transaction(const std::function<bool()>& work) {
    _failure.clear();
    query("BEGIN IMMEDIATE");
    if (work()) query("COMMIT");
    if (connection && !sqlite3_get_autocommit(connection.get())) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return _failure.empty();
}

void Database::fail(const std::string& reason) {
    if (_failure.empty()) _failure = reason;
}

}  // namespace standin
