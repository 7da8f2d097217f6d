/*
 * Keeps people and their tokens in two tables, joined by the Facebook id. `ensure` makes a person
 * whose id is computed from the name, and `withUser` later adds the SDK user and its channel; both
 * can be repeated without changing what is there. Both read the row back, and answer an empty
 * `Person` if the storage failed. A token leaves `issueToken` in clear once, and later calls find
 * it by hashing what the client sends.
 */
#include "standin/People.h"

#include <fmt/format.h>

#include "platform/core/Digest.h"

namespace standin {
namespace {

constexpr size_t SECRET_BYTES = 24;

std::optional<Person> readPerson(const Json& row) {
    if (row.is_null()) return {};
    return Person{.facebookId = toText(member(row, "facebook_id")),
                  .name = toText(member(row, "name")),
                  .circle = Circle(toInt(member(row, "circle"))),
                  .sample = truthy(member(row, "sample")),
                  .userId = toText(member(row, "user_id")),
                  .channel = toText(member(row, "channel"))};
}

// Fifteen digits; but someone who does not play is known only by a long invitation token.
std::string facebookIdFor(const std::string& name, Circle circle, bool sample) {
    // Circle and sample are hashed too, as in "0:false:Ann", so one name can stand for different
    // people. A change to this format would give known names new ids, and `ensure` would make them
    // anew.
    const auto digest = sha256Hex(fmt::format("{}:{}:{}", int(circle), sample, name));
    if (circle == Circle::Invitable) return "AV" + digest.substr(0, 46);
    // Eleven hexadecimal digits stay below 2^44, or 17592186044416, which has fourteen digits.
    // Padded to fourteen, with the 1 in front, the id always has fifteen.
    return fmt::format("1{:014}", std::stoull(digest.substr(0, 11), nullptr, 16));
}

std::string newSecret() {
    return toHex(secureRandomBytes(SECRET_BYTES));
}

}  // namespace

std::string Person::firstName() const {
    return name.substr(0, name.find(' '));
}

// All that follows the first blank: "Ann Lee Ray" gives "Lee Ray", and a single word gives
// nothing.
std::string Person::lastName() const {
    const auto blank = name.find(' ');
    return blank == name.npos ? "" : name.substr(blank + 1);
}

Person People::ensure(const std::string& name, Circle circle, bool sample) {
    const auto id = facebookIdFor(name, circle, sample);
    // A row that exists already is left alone, with its user and channel.
    database.query("INSERT OR IGNORE INTO people (facebook_id, name, circle, sample) VALUES (?, ?, ?, ?)", id, name,
                   int(circle), int(sample));
    return byFacebookId(id).value_or(Person());
}

Person People::withUser(const Person& person) {
    // The condition on `user_id` protects the channel, which is random: a second one would cut off
    // whoever listens on the first.
    database.query("UPDATE people SET user_id = ?, channel = ? WHERE facebook_id = ? AND user_id IS NULL",
                   "u" + sha256Hex(person.facebookId).substr(0, 16), "user_" + newSecret(), person.facebookId);
    return byFacebookId(person.facebookId).value_or(Person());
}

std::optional<Person> People::byFacebookId(const std::string& facebookId) {
    return readPerson(database.first("SELECT * FROM people WHERE facebook_id = ?", facebookId));
}

std::optional<Person> People::byUserId(const std::string& userId) {
    return readPerson(database.first("SELECT * FROM people WHERE user_id = ?", userId));
}

std::vector<Person> People::all() {
    std::vector<Person> people;
    for (const auto& row : database.query("SELECT * FROM people ORDER BY rowid")) people.push_back(*readPerson(row));
    return people;
}

std::string People::issueToken(Issuer issuer, const Person& person) {
    const auto token = newSecret();
    database.query("INSERT INTO tokens VALUES (?, ?, ?)", sha256Hex(token), int(issuer), person.facebookId);
    return token;
}

// The issuer must match as well, so a Facebook token is not accepted as an SDK token.
std::optional<Person> People::byToken(Issuer issuer, const std::string& token) {
    return readPerson(
        database.first("SELECT people.* FROM tokens JOIN people USING (facebook_id) WHERE digest = ? AND issuer = ?",
                       sha256Hex(token), int(issuer)));
}

void People::revokeToken(const std::string& token) {
    database.query("DELETE FROM tokens WHERE digest = ?", sha256Hex(token));
}

void People::revokeTokens(Issuer issuer, const std::string& facebookId) {
    database.query("DELETE FROM tokens WHERE facebook_id = ? AND issuer = ?", facebookId, int(issuer));
}

}  // namespace standin
