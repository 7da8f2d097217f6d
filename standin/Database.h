#pragma once

#include <functional>
#include <vector>

#include "platform/core/Files.h"
#include "standin/Prelude.h"

struct sqlite3;

namespace standin {

// The SQLite file that holds all of the servers' state. A statement that fails answers no rows and spoils the
// transaction around it, so callers need not check each one.
class Database {
public:
    explicit Database(const Path& file);

    // Runs one statement with a text or a number for each "?". A row is an object keyed by column name.
    template <class... Values>
    std::vector<Json> query(const char* sql, const Values&... values) {
        return run(sql, Json::array({Json(values)...}));
    }
    // The first row, or null.
    template <class... Values>
    Json first(const char* sql, const Values&... values) {
        const auto rows = query(sql, values...);
        return rows.empty() ? Json() : rows.front();
    }
    // A column that holds JSON text. Text that does not parse is a failure of the storage.
    Json parsed(const Json& row, std::string_view column);

    // Keeps what `work` changes if it answers true. False, with nothing changed, when the storage failed.
    [[nodiscard]] bool transaction(const std::function<bool()>& work);
    // What went wrong since the database was opened or the last transaction began; empty when nothing did.
    const std::string& failure() const { return _failure; }

private:
    std::vector<Json> run(const char* sql, const Json& values);
    void fail(const std::string& reason);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::string _failure;
};

}  // namespace standin
