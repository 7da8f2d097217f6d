#pragma once

#include <map>

#include "kivsdk/utils/func/Either.h"
#include "platform/core/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kivsdk {

// An SQLite file and its prepared statements. Statements gather in one transaction until `commit`, or until the
// connection is destroyed. When the file cannot be opened, every statement fails.
class SqlConnection {
public:
    explicit SqlConnection(const Path& file);
    ~SqlConnection();

    // Succeeds with an array of row objects, or with null when there are none; fails with SQLite's message.
    Either<Json> execute(const std::string& sql, const Json& parameters = {});
    Either<Json> commit();

    // A table or column name, made safe to write into a statement.
    static std::string quoted(std::string_view identifier);

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    Either<Json> run(const std::string& sql, const Json& parameters = {});
    sqlite3_stmt* prepared(const std::string& sql);
    bool inTransaction() const;
    Either<Json> lastError() const;

    std::unique_ptr<sqlite3, Release> database;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements;
    std::string openError;
};

}  // namespace kivsdk
