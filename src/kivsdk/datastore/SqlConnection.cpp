/*
 * Runs SQL on one SQLite file and exchanges values as JSON. Executing a statement begins a
 * transaction if none is open, then takes the compiled statement from a cache, binds the named
 * parameters, steps through the rows and resets it for the next use. Committing ends the
 * transaction. An error from opening is kept and makes later statements fail before they reach
 * SQLite.
 */
#include "kivsdk/datastore/SqlConnection.h"

#include <sqlite3.h>

#include "platform/core/Text.h"

namespace kivsdk {
namespace {

void bindValue(sqlite3_stmt* statement, int index, const Json& value) {
    // SQLite reads an unbound parameter as NULL, and bindings are cleared after each run, so no
    // old value can remain.
    if (value.is_null()) return;
    if (value.is_boolean() || value.is_number_integer()) {
        sqlite3_bind_int64(statement, index, value.is_boolean() ? value.get<bool>() : value.get<int64_t>());
    } else if (value.is_number()) {
        sqlite3_bind_double(statement, index, value.get<double>());
    } else if (value.is_string()) {
        const auto& content = value.get_ref<const std::string&>();
        sqlite3_bind_text64(statement, index, content.data(), content.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        const std::string content = toText(value);
        // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because this text is
        // gone before the statement runs.
        sqlite3_bind_text64(statement, index, content.data(), content.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

Json readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return nullptr;
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        default:
            // The text has to be asked for before its length, since the conversion to text can
            // change the number of bytes.
            const auto* content = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return content ? std::string(content, sqlite3_column_bytes(statement, column)) : "";
    }
}

Json readRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // When two result columns share a name, the later one replaces the earlier.
        row[sqlite3_column_name(statement, column)] = readColumn(statement, column);
    }
    return row;
}

}  // namespace

void SqlConnection::Release::operator()(sqlite3* database) const {
    // Closing is refused while statements are still open. The statements are declared after the
    // database and so are destroyed first.
    sqlite3_close(database);
}

void SqlConnection::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlConnection::SqlConnection(const Path& file) {
    // SQLite would make the file readable by everybody. If this fails, so does the opening.
    if (!files::exists(file)) std::ignore = files::write(file, "");
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the status
    // is looked at.
    database.reset(opened);
    if (status != SQLITE_OK) {
        openError = sqlite3_errstr(status);
        return;
    }
    // Or a quoted name that is no column would be taken for a text.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    // Commits happen between two frames, and so must not wait for the disk.
    run("PRAGMA journal_mode=WAL");
    // With WAL this syncs at checkpoints and not at each commit: a power cut can lose the last
    // commits but does not corrupt the file. Both settings bypass `execute`, because neither can
    // change inside a transaction.
    run("PRAGMA synchronous=NORMAL");
}

// May run while the process exits, and so relies on nothing but SQLite.
SqlConnection::~SqlConnection() {
    // Closing with an open transaction would roll it back. The members still exist while this body
    // runs.
    if (inTransaction()) sqlite3_exec(database.get(), "COMMIT", nullptr, nullptr, nullptr);
}

Either<Json> SqlConnection::execute(const std::string& sql, const Json& parameters) {
    if (!openError.empty()) return Either<Json>::Left(openError);
    // The first statement after a commit opens the transaction and later ones join it, so three
    // calls and a commit make a single commit.
    if (!inTransaction()) run("BEGIN");
    return run(sql, parameters);
}

Either<Json> SqlConnection::commit() {
    // Having nothing to commit counts as success.
    return inTransaction() ? run("COMMIT") : Either<Json>::Right();
}

std::string SqlConnection::quoted(std::string_view identifier) {
    // A quote inside the name is doubled: a"b becomes "a""b".
    return '"' + text::replaceAll(identifier, "\"", "\"\"") + '"';
}

Either<Json> SqlConnection::run(const std::string& sql, const Json& parameters) {
    sqlite3_stmt* statement = prepared(sql);
    if (!statement) return lastError();
    for (const auto& [name, value] : asObject(parameters).items()) {
        // The name must include its prefix, as in ":id". SQLite answers 0 for a name that the
        // statement lacks, and binding to 0 has no effect.
        bindValue(statement, sqlite3_bind_parameter_index(statement, name.c_str()), value);
    }

    // Stays null until the first row is added.
    Json rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    // The message is taken before the statement is reset, as later SQLite calls may replace it.
    const auto result = status == SQLITE_DONE ? Either<Json>::Right(std::move(rows)) : lastError();
    sqlite3_reset(statement);
    // A reset keeps the bindings, so they are cleared separately.
    sqlite3_clear_bindings(statement);
    return result;
}

sqlite3_stmt* SqlConnection::prepared(const std::string& sql) {
    // Statements are kept by their exact text until the connection goes, so values belong in
    // parameters; written into the SQL, each would add an entry. A text that fails to compile
    // leaves null here and is compiled again next time.
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* compiled = nullptr;
        sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &compiled, nullptr);
        statement.reset(compiled);
    }
    return statement.get();
}

bool SqlConnection::inTransaction() const {
    // Asks SQLite instead of keeping a flag, because some errors make SQLite roll back by itself.
    return openError.empty() && !sqlite3_get_autocommit(database.get());
}

Either<Json> SqlConnection::lastError() const {
    return Either<Json>::Left(sqlite3_errmsg(database.get()));
}

}  // namespace kivsdk
