/*
 * Gives tests a fixture that calls the handlers in process. sdk(), game() and graph() add the
 * caller's token and a base address; ask() encodes the data as a form, hands the message to
 * serve() and parses the body. The static helpers build a save and pick errors or columns out of
 * an answer.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/core/Text.h"
#include "support/standin/StandIn.h"

namespace test {

// Talks to the stand-in's handlers in the words of the wire, as no part of the game.
class ServersTest : public RuntimeTest {
protected:
    using Account = StandIn::Account;

    // A call, and the error that it must meet; an empty one for a success.
    struct ApiCase {
        Account caller;
        std::string path;
        Json data;
        std::string error;
    };

    static std::string form(const Json& data) {
        FormVariables variables;
        for (const auto& entry : asObject(data).items()) variables.emplace_back(entry.key(), toText(entry.value()));
        return encodeForm(variables);
    }

    Json ask(const std::string& method, const std::string& url, const Json& data = {}) {
        const auto message =
            method == "GET" ? HttpMessage{method, url + "?" + form(data)} : HttpMessage{method, url, form(data)};
        // A body that does not parse becomes the JSON text "not JSON", so the test's comparison
        // fails and shows it, instead of the helper throwing.
        return parseJson(servers.serve(message).body).value_or("not JSON");
    }

    Json sdk(const Account& caller, const std::string& path, Json data = {}) {
        // An account without a token sends none, which is how a test calls as a stranger.
        if (!caller.authToken.empty()) data["authToken"] = caller.authToken;
        return ask("POST", settings().sdkBackendTest + "/api" + path, data);
    }

    Json game(const Account& caller, const std::string& path, Json data = {}) {
        if (!caller.authToken.empty()) data["authToken"] = caller.authToken;
        return ask("POST", "https://game.zindykiv.localhost/api" + path, data);
    }

    Json graph(const Account& caller, const std::string& method, const std::string& path, Json data = {}) {
        data["access_token"] = caller.facebookToken;
        return ask(method, settings().graphApi + "/v2.2/" + path, data);
    }

    static Json update(const Account& owner, const Json& save) {
        return {{"update", {{"user", {{owner.userId, {{"data", save}}}}}}}};
    }

    static std::string errorOf(const Json& answer) { return toText(member(answer, "error")); }

    // The text under that key in each row.
    static std::vector<std::string> column(const Json& rows, const std::string& key) {
        std::vector<std::string> values;
        for (const auto& row : rows) values.push_back(toText(member(row, key)));
        return values;
    }

    // Must stay above the accounts: members are built in the order of their declaration, and both
    // accounts are made by this one.
    StandIn servers{*this};
    const Account ann = servers.account("Ann Lee");
    const Account bob = servers.account("Bob");
};

}  // namespace test
