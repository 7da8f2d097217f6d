#pragma once

#include <deque>
#include <set>

#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

class KivModel;
class SqlConnection;
struct ModelRow;

// The SQLite copy of the store: one table for each model class. Statements run in order, from the loop and never
// inside the call. Each succeeds with its rows, an array of objects or null when there are none, or fails with the
// SQL error; those that a purge overtakes fail without value.
class LocalDatabase : public Object {
public:
    // Opens the database on first use, and again after a purge.
    static LocalDatabase& instance();
    // Closes the database and removes its files.
    static Future<> purgeDatabase();

    static std::string tableNameForObj(const KivModel& model);
    static Future<std::vector<std::string>> tableNames();

    // These fail with "INVALID_TYPE" for a table that belongs to no model class. A limit of 0 is none.
    static Future<Json> getEntriesOfTable(const std::string& table);
    static Future<Json> getEntriesWithValue(const std::string& table, const std::string& column, const Json& value);
    static Future<Json> getEntriesWithValues(const std::string& table, const std::string& column,
                                             const std::vector<Json>& values);
    static Future<Json> getSortedEntries(const std::string& table, const std::string& sortColumn,
                                         bool descending = false, int limit = 0);
    static Future<Json> getSortedEntriesWithValue(const std::string& table, const std::string& column,
                                                  const Json& value, const std::string& sortColumn,
                                                  bool descending = false, int limit = 0);
    static Future<Json> getSortedEntriesWithValues(const std::string& table, const std::string& column,
                                                   const std::vector<Json>& values, const std::string& sortColumn,
                                                   bool descending = false, int limit = 0);
    static Future<Json> removeEntriesOfTableWithValue(const std::string& table, const std::string& column,
                                                      const Json& value);

    // `parameters` maps names, with their colon, to values. The first runs ahead of the statements that wait.
    static Future<Json> executeStatement(const std::string& sql, const Json& parameters = {});
    static Future<Json> executeStatementInQueue(const std::string& sql, const Json& parameters = {});

    // Writes the model if it has changed, and the changed models that it refers to.
    void insertModel(const Ptr<KivModel>& model);

    LocalDatabase();
    ~LocalDatabase() override;

private:
    struct Statement {
        std::string sql;
        Json parameters;
        // For an insert: the table and the columns that it needs.
        std::string table;
        std::vector<std::string> columns;
        TriggerFuture<Json> result;
    };

    static Future<Json> queueForTable(const std::string& table, const std::string& sql, const Json& parameters = {});
    void queueRow(const ModelRow& row);
    Future<Json> enqueue(std::deque<Statement>& lane, Statement statement);
    void runWaitingStatements();
    Either<Json> run(const Statement& statement);
    bool addMissingColumns(const Statement& insert);
    void close();

    std::unique_ptr<SqlConnection> connection;
    std::deque<Statement> urgent;
    std::deque<Statement> queued;
    std::set<std::string> createdTables;
    bool runScheduled = false;
};

}  // namespace kivsdk
