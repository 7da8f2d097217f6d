/*
 * Runs the SQL of the model store on one shared connection. The static queries build their text
 * with quoted names and bound values, then reach `execute`, which runs the statement at once but
 * holds back its result. A callback in the next frame commits the work of the frame and only then
 * completes the futures. Model rows take a shorter path through `insertRow`, which has no future
 * to complete and fits the table to the row when the first try fails.
 */
#include "kivsdk/datastore/LocalDatabase.h"

#include <fmt/format.h>

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/interfaces/IStorageManager.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/constants/KivSdkStorageConstants.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/ModelRow.h"
#include "kivsdk/datastore/SqlConnection.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Text.h"

namespace kivsdk {
namespace {

using Keys = KivSdkStorageConstants;

// Null until first use and after a purge. A purged database can outlive this pointer, because the
// callback of `scheduleCommit` holds it too.
Ptr<LocalDatabase> current;

std::string sqlName(std::string_view identifier) {
    return SqlConnection::quoted(identifier);
}

// The journals hold copies of rows, and a stale one would be played into the next database.
void removeDatabaseFiles() {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        if (const auto error = Kiv::storage().remove(std::string(Keys::DB_KEY) + suffix)) {
            KivLogger::error("Failed to delete the local database", error.message());
        }
    }
}

void discardOtherVersion() {
    if (Kiv::storage().loadText(Keys::DB_VERSION_KEY) == Keys::DB_VERSION) return;
    // The files go before the new version is stored. If the program stops between the two, the old
    // version is still on record and the next start deletes again.
    removeDatabaseFiles();
    Kiv::storage().storeText(Keys::DB_VERSION_KEY, Keys::DB_VERSION);
}

void logFailure(const Either<Json>& result, const std::string& sql) {
    // Tables are made by their first row, so asking for one that is not there yet is nothing unusual.
    if (result.isRight() || result.getLeft().text().starts_with("no such table")) return;
    KivLogger::error(result.getLeft().text() + " - " + sql);
}

std::string ordering(const std::string& sortColumn, bool descending, int limit) {
    // For column "name", descending, with limit 5, this sorts by the quoted name and ends in "
    // DESC LIMIT 5". A limit of zero or less adds nothing.
    return " ORDER BY " + sqlName(sortColumn) + (descending ? " DESC" : "") +
           (limit > 0 ? fmt::format(" LIMIT {}", limit) : "");
}

// The clause that keeps the rows whose column has one of the values, and the parameters that go with it.
std::pair<std::string, Json> whereOneOf(const std::string& column, const std::vector<Json>& values) {
    std::vector<std::string> names;
    Json parameters;
    // The size is read before the new name is added, so numbering starts at 0: two values give "IN
    // (:val0, :val1)". With no values the list is empty, which SQLite accepts and which matches no
    // row.
    for (const Json& value : values) parameters[names.emplace_back(fmt::format(":val{}", names.size()))] = value;
    return {fmt::format(" WHERE {} IN ({})", sqlName(column), text::join(names, ", ")), parameters};
}

const char* columnType(const std::string& name, const Json& value) {
    // The primary key is what lets INSERT OR REPLACE find the earlier row of the same model.
    if (name == ModelRow::ID) return "TEXT PRIMARY KEY";
    return value.is_boolean() ? "BOOLEAN" : value.is_number() ? "REAL" : "TEXT";
}

std::vector<std::string> names(const Json& rows) {
    std::vector<std::string> all;
    for (const Json& row : asArray(rows)) all.push_back(toText(member(row, "name")));
    return all;
}

Future<Json> failLater(Error error) {
    const TriggerFuture<Json> result;
    // Fails from the loop, like the result of a real statement, so the caller can attach its
    // handlers first.
    loop().nextFrame({unowned, [result, error] { result.fail(error); }});
    return result;
}

}  // namespace

LocalDatabase::LocalDatabase() {
    // Must come before the connection is opened, or the files would be deleted from under it.
    discardOtherVersion();
    connection = std::make_unique<SqlConnection>(Kiv::storage().resolvePath(Keys::DB_KEY));
}

// Defined here because the header only declares SqlConnection, and the unique_ptr needs the full
// type to delete it.
LocalDatabase::~LocalDatabase() = default;

LocalDatabase& LocalDatabase::instance() {
    if (!current) current = make<LocalDatabase>();
    return *current;
}

Future<> LocalDatabase::purgeDatabase() {
    if (!current) return Future<>::completed();
    // The connection is closed before its files are removed. Clearing `current` makes the next
    // call of `instance` open a new database, while a commit still scheduled on the old one finds
    // no connection and fails its waiting futures.
    std::exchange(current, nullptr)->connection.reset();
    removeDatabaseFiles();
    Kiv::storage().remove(Keys::DB_VERSION_KEY);

    const TriggerFuture<> purged;
    loop().nextFrame({unowned, [purged] { purged.complete(); }});
    return purged;
}

std::string LocalDatabase::tableNameForObj(const KivModel& model) {
    return model.modelType().tableName();
}

Future<std::vector<std::string>> LocalDatabase::tableNames() {
    // Leaves out SQLite's internal tables. In GLOB the underscore stands for itself, whereas in
    // LIKE it would match any character.
    return executeStatement("SELECT name FROM main.sqlite_master WHERE type='table' AND name NOT GLOB 'sqlite_*'")
        .map(names);
}

Future<Json> LocalDatabase::getEntriesOfTable(const std::string& table) {
    return executeOnTable("SELECT *", table, "");
}

Future<Json> LocalDatabase::getEntriesWithValue(const std::string& table, const std::string& column,
                                                const Json& value) {
    return getEntriesWithValues(table, column, std::vector(1, value));
}

Future<Json> LocalDatabase::getEntriesWithValues(const std::string& table, const std::string& column,
                                                 const std::vector<Json>& values) {
    const auto [where, parameters] = whereOneOf(column, values);
    return executeOnTable("SELECT *", table, where, parameters);
}

Future<Json> LocalDatabase::getSortedEntries(const std::string& table, const std::string& sortColumn, bool descending,
                                             int limit) {
    return executeOnTable("SELECT *", table, ordering(sortColumn, descending, limit));
}

Future<Json> LocalDatabase::getSortedEntriesWithValue(const std::string& table, const std::string& column,
                                                      const Json& value, const std::string& sortColumn, bool descending,
                                                      int limit) {
    return getSortedEntriesWithValues(table, column, std::vector(1, value), sortColumn, descending, limit);
}

Future<Json> LocalDatabase::getSortedEntriesWithValues(const std::string& table, const std::string& column,
                                                       const std::vector<Json>& values, const std::string& sortColumn,
                                                       bool descending, int limit) {
    const auto [where, parameters] = whereOneOf(column, values);
    return executeOnTable("SELECT *", table, where + ordering(sortColumn, descending, limit), parameters);
}

Future<Json> LocalDatabase::removeEntriesOfTableWithValue(const std::string& table, const std::string& column,
                                                          const Json& value) {
    const auto [where, parameters] = whereOneOf(column, std::vector(1, value));
    return executeOnTable("DELETE", table, where, parameters);
}

Future<Json> LocalDatabase::executeOnTable(const std::string& verb, const std::string& table,
                                           const std::string& clauses, const Json& parameters) {
    // A table can pass this check and still not exist, as no row has been written to it. The
    // statement then fails with an SQL error that `logFailure` keeps out of the log.
    if (!ModelType::isKnownTable(table)) return failLater(KivSdkErrors::INVALID_TYPE);
    return executeStatementInQueue(verb + " FROM main." + sqlName(table) + clauses, parameters);
}

Future<Json> LocalDatabase::executeStatement(const std::string& sql, const Json& parameters) {
    return instance().execute(sql, parameters);
}

Future<Json> LocalDatabase::executeStatementInQueue(const std::string& sql, const Json& parameters) {
    return executeStatement(sql, parameters);
}

Future<Json> LocalDatabase::execute(const std::string& sql, const Json& parameters) {
    // The statement has run by the time this returns, so later ones see its effect; only the
    // report waits for the commit. The connection needs no check, because `instance` never hands
    // out a purged database.
    completions.push_back({{}, connection->execute(sql, parameters)});
    logFailure(completions.back().result, sql);
    scheduleCommit();
    return completions.back().future;
}

void LocalDatabase::insertModel(const Ptr<KivModel>& model) {
    // A caller may still hold a reference to a database that has since been purged.
    if (!connection) return;
    for (ModelRow& row : ModelRow::ofChanged(*model)) insertRow(std::move(row));
    scheduleCommit();
}

// A saved game makes a large row, so its values move into the parameters instead of being copied there.
void LocalDatabase::insertRow(ModelRow row) {
    std::vector<std::string> columns, placeholders;
    Json parameters = Json::object();
    if (row.columns.is_object()) {
        auto& named = parameters.get_ref<Json::object_t&>();
        named.reserve(row.columns.size());
        for (auto& [name, value] : row.columns.get_ref<Json::object_t&>()) {
            columns.push_back(sqlName(name));
            // Column "id" gets the placeholder ":id". Appending does not look for an existing key,
            // which is fine here because the names are the unique keys of an object.
            named.emplace_back(placeholders.emplace_back(":" + name), std::move(value));
        }
    }
    // REPLACE deletes the earlier row of the same id, so columns missing from this row do not keep
    // their old values.
    const auto sql = fmt::format("INSERT OR REPLACE INTO main.{} ({}) VALUES ({})", sqlName(row.table),
                                 text::join(columns, ", "), text::join(placeholders, ", "));
    // A failure here is not logged, since a missing table or column is the expected cause. Only
    // the second try reports one.
    if (connection->execute(sql, parameters).isRight()) return;
    fitTableTo(row.table, parameters);
    logFailure(connection->execute(sql, parameters), sql);
}

// Creates the table, or adds every column that it lacks. The parameters are named as the columns, after a colon.
void LocalDatabase::fitTableTo(const std::string& table, const Json& parameters) {
    const auto present =
        names(connection->execute("SELECT name FROM pragma_table_info(:table)", {{":table", table}}).getRight());
    std::vector<std::string> definitions;
    for (const auto& [parameter, value] : parameters.items()) {
        const std::string name = parameter.substr(1);
        if (std::ranges::count(present, name) > 0) continue;
        // A new table takes its column types from this first row. A column added later is TEXT
        // whatever its value, and SQLite then stores a number in it as text.
        definitions.push_back(sqlName(name) + " " + (present.empty() ? columnType(name, value) : "TEXT"));
    }
    if (present.empty()) {
        connection->execute(
            fmt::format("CREATE TABLE IF NOT EXISTS main.{} ({})", sqlName(table), text::join(definitions, ", ")));
        return;
    }
    // SQLite adds only one column with each ALTER TABLE.
    for (const std::string& definition : definitions) {
        const auto sql = fmt::format("ALTER TABLE {} ADD {}", sqlName(table), definition);
        KivLogger::warn("SQL correcting...", sql);
        connection->execute(sql);
    }
}

void LocalDatabase::scheduleCommit() {
    // The flag lets the first statement of a frame schedule the commit and the others share it.
    if (std::exchange(commitScheduled, true)) return;
    // Held strongly: a purged database still owes its callers their failures.
    loop().nextFrame({unowned, [self = shared(this)] { self->commitAndReport(); }});
}

void LocalDatabase::commitAndReport() {
    // Cleared before the futures complete, so that a statement run by one of their handlers
    // schedules a commit of its own.
    commitScheduled = false;
    const auto committed = connection ? connection->commit() : Either<Json>::Right();
    logFailure(committed, "COMMIT");
    // The list is taken out first, because a handler may run a statement that appends to
    // `completions` during the loop.
    for (const auto& [future, result] : std::exchange(completions, {})) {
        // A failed commit overrides every result, even that of a statement that succeeded. The
        // connection is checked for each future, so a purge by one handler makes the remaining
        // ones fail without value.
        future.completeEither(!connection ? Either<Json>::Left() : committed.isLeft() ? committed : result);
    }
}

}  // namespace kivsdk
