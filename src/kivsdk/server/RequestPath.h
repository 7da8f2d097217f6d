#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kivsdk {

// The path of a server call. Ids come from outside, so each is percent-encoded into one segment:
//
//     KivSDKRequest::call(RequestPath("/user/{}/get", {userId}));
class RequestPath {
public:
    RequestPath(const char* path) : _text(path) {}
    RequestPath(std::string path) : _text(std::move(path)) {}
    // Each "{}" takes the next id.
    RequestPath(std::string_view pattern, const std::vector<std::string>& ids);

    // None when an id is "." or "..", which would name another path: such a call fails with "INVALID_INPUT".
    const std::optional<std::string>& text() const { return _text; }

private:
    std::optional<std::string> _text;
};

}  // namespace kivsdk
