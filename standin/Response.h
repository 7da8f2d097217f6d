#pragma once

#include "platform/core/Json.h"
#include "standin/Prelude.h"

namespace standin {

enum Status {
    OK = 200,
    BAD_REQUEST = 400,
    UNAUTHORIZED = 401,
    NOT_FOUND = 404,
    CONFLICT = 409,
    TOO_LARGE = 413,
    INTERNAL_ERROR = 500,
};

struct Response {
    static Response json(const Json& value) { return {.body = stringify(value)}; }
    static Response png(std::string bytes) { return {.contentType = "image/png", .body = std::move(bytes)}; }
    // Whatever the handler has changed is undone.
    static Response refusal(Status status, const Json& error) {
        return {.status = status, .body = stringify({{"error", error}})};
    }
    static Response invalidInput() { return refusal(BAD_REQUEST, "INVALID_INPUT"); }
    static Response notFound() { return refusal(NOT_FOUND, "NOT_FOUND"); }

    Status status = OK;
    std::string contentType = "application/json";
    std::string body;
    // It tells nothing new, so a caller that can wait does better to ask again after the next push.
    bool worthHolding = false;
};

}  // namespace standin
