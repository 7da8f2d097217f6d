#pragma once

#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

class KivModel;
class SqlConnection;
struct ModelRow;

// The SQLite copy of the store: one table for each model class. Statements run in the order given, and those
// of one frame are committed together. Their results arrive after that, from the loop: the rows, as an array of
// objects or null when there are none, or the SQL error. Those that a purge overtakes fail without value.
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

    // `parameters` maps names, with their colon, to values. No statement ever waits, so the two are alike.
    static Future<Json> executeStatement(const std::string& sql, const Json& parameters = {});
    static Future<Json> executeStatementInQueue(const std::string& sql, const Json& parameters = {});

    // Writes the model if it has changed, and the changed models that it refers to.
    void insertModel(const Ptr<KivModel>& model);

    LocalDatabase();
    ~LocalDatabase() override;

private:
    struct Completion {
        TriggerFuture<Json> future;
        Either<Json> result;
    };

    static Future<Json> executeOnTable(const std::string& verb, const std::string& table, const std::string& clauses,
                                       const Json& parameters = {});
    Future<Json> execute(const std::string& sql, const Json& parameters);
    void insertRow(ModelRow row);
    void fitTableTo(const std::string& table, const Json& parameters);
    void scheduleCommit();
    void commitAndReport();

    std::unique_ptr<SqlConnection> connection;  // None after a purge.
    std::vector<Completion> completions;
    bool commitScheduled = false;
};

}  // namespace kivsdk
