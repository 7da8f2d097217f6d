/*
 * Keeps one row per player: the save as JSON, a revision that rises with each write, and the
 * device that wrote last. A submitted save must pass the test of the session and then that of the
 * revision before it replaces the row. Sessions have a table of their own, so switching devices
 * leaves the save as it is.
 */
#include "standin/Saves.h"

namespace standin {

Json Saves::read(const std::string& userId) {
    const auto row = database.first("SELECT data, revision FROM saves WHERE user_id = ?", userId);
    if (row.is_null()) return Json::object();
    Json save = asObject(database.parsed(row, "data"));
    // The stored text still holds the "meta" that the client sent, so the column's revision
    // replaces it whole.
    save["meta"] = {{"revision", member(row, "revision")}};
    return save;
}

Json Saves::readPublic(const std::string& userId) {
    const auto save = read(userId);
    auto shown = Json::object();
    for (const char* key : {"levelInt", "prestige"}) {
        if (hasMember(save, key)) shown[key] = member(save, key);
    }
    return shown;
}

void Saves::switchSession(const std::string& userId, const std::string& device) {
    database.query("INSERT OR REPLACE INTO sessions VALUES (?, ?)", userId, device);
}

std::optional<std::string> Saves::submit(const std::string& userId, const Json& save) {
    const auto device = toText(member(member(save, "sessionData"), "ID"));
    const auto session = database.first("SELECT device FROM sessions WHERE user_id = ?", userId);
    if (!session.is_null() && toText(member(session, "device")) != device) return "WRONG_SESSION";

    // The last writer may be behind: it resends after a lost answer, and never heard of the revision it made.
    const auto stored = database.first("SELECT revision, device FROM saves WHERE user_id = ?", userId);
    // With revision 5 stored, a save made from 4 is behind: it passes from the device that wrote 5
    // and is rejected from another.
    const bool behind = toInt(member(member(save, "meta"), "revision")) < toInt(member(stored, "revision"));
    if (behind && toText(member(stored, "device")) != device) return "TIMESTAMP_MISMATCH";

    // Without a session, the first device that names itself claims it.
    if (session.is_null() && !device.empty()) switchSession(userId, device);
    overwrite(userId, save, device);
    return {};
}

void Saves::overwrite(const std::string& userId, const Json& save, const std::string& device) {
    // A first save gets revision 1, the next write makes it 2.
    database.query(
        "INSERT INTO saves VALUES (?, ?, 1, ?) ON CONFLICT (user_id)"
        " DO UPDATE SET data = excluded.data, device = excluded.device, revision = revision + 1",
        userId, stringify(save), device);
}

}  // namespace standin
