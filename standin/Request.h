#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/Http.h"
#include "platform/core/Json.h"
#include "standin/Prelude.h"

namespace standin {

// A request as the handlers read it, whether it came over a socket or from a test.
class Request {
public:
    explicit Request(const HttpMessage& message);

    // Whether it is meant for the server of that name. One that names none of them ("localhost") reaches all.
    bool reaches(const std::string& server) const;
    // The name under which this client finds that server.
    std::string hostOf(const std::string& server) const;

    bool has(const std::string& name) const { return variables.contains(name); }
    // A form variable of the query or the body; empty when it is missing.
    std::string text(const std::string& name) const;
    // The same, parsed; null when it is missing or malformed.
    Json json(const std::string& name) const;
    // None unless the variable is a JSON list of texts.
    std::optional<std::vector<std::string>> texts(const std::string& name) const;

    std::string method;
    std::string path;  // Decoded.

private:
    bool namesAServer() const;

    std::string host;
    std::map<std::string, std::string> variables;
};

// None unless the value is a list of texts.
std::optional<std::vector<std::string>> asTexts(const Json& value);

}  // namespace standin
