#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kivsdk/server/ServerError.h"

namespace kivsdk {

// What a failed future carries: nothing, a code text or a `ServerError`. Callers compare it with a code:
//
//     if (error == KivSdkErrors::USER_NOT_FOUND) createUser();
class Error {
public:
    Error() = default;
    Error(const char* code) : code(code) {}
    Error(std::string code) : code(std::move(code)) {}
    Error(ServerError error);
    // The failure of two alternatives that both failed.
    Error(Error first, Error second);

    // False for a failure without value.
    bool hasValue() const;
    // The code; empty when there is none.
    std::string text() const;
    // Null unless a request failed.
    const ServerError* serverError() const { return fromServer.get(); }
    // The two errors of `Future::orElse`; else empty.
    const std::vector<Error>& causes() const { return _causes; }

    // An error without a code equals no text.
    bool operator==(std::string_view other) const { return code && *code == other; }

private:
    std::optional<std::string> code;
    Ptr<const ServerError> fromServer;
    std::vector<Error> _causes;
};

}  // namespace kivsdk
