#pragma once

#include <optional>

#include "standin/Database.h"

namespace standin {

// How a person stands to the others. The numbers are stored.
enum class Circle {
    Friend = 0,     // Plays, and is a Facebook friend of everybody else in this circle.
    Invitable = 1,  // A Facebook friend of theirs who does not play.
    Stranger = 2,   // Plays, and is nobody's friend.
};

// A Facebook account, and the SDK user that belongs to it once there is one.
struct Person {
    std::string firstName() const;
    std::string lastName() const;
    std::string username() const { return "kiv_" + userId; }

    std::string facebookId;
    std::string name;
    Circle circle = Circle::Friend;
    bool sample = false;
    std::string userId;
    std::string channel;  // Of the realtime service. Only its secrecy keeps others from listening.
};

// Everybody the servers know, and the tokens by which they are recognised.
class People {
public:
    enum class Issuer { Facebook = 0, Sdk = 1 };

    explicit People(Database& database) : database(database) {}

    // The person of that name and circle, made on first use. The ids follow from the name.
    Person ensure(const std::string& name, Circle circle, bool sample = false);
    // The person with an SDK user, made on first use.
    Person withUser(const Person& person);

    std::optional<Person> byFacebookId(const std::string& facebookId);
    std::optional<Person> byUserId(const std::string& userId);
    // In the order in which they came.
    std::vector<Person> all();

    // Tokens are random, and only their digests are kept.
    std::string issueToken(Issuer issuer, const Person& person);
    std::optional<Person> byToken(Issuer issuer, const std::string& token);
    void revokeToken(const std::string& token);
    void revokeTokens(Issuer issuer, const std::string& facebookId);

private:
    Database& database;
};

}  // namespace standin
