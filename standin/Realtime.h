#pragma once

#include "standin/Database.h"
#include "standin/Request.h"
#include "standin/Response.h"

namespace standin {

// The publish/subscribe service. A subscriber asks for what came on its channels after a cursor, and is given the
// cursor for its next question; without a cursor it starts from now.
class Realtime {
public:
    explicit Realtime(Database& database) : database(database) {}

    void publish(const std::string& channel, const Json& message);
    // None when the request is not for this service.
    std::optional<Response> serve(const Request& request);

private:
    Response subscribe(const Request& request);

    Database& database;
};

}  // namespace standin
