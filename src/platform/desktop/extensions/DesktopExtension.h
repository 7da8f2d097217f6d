#pragma once

#include <map>

#include "platform/core/Extension.h"

namespace platform {

// The base of the desktop's extensions: a table of named calls, which a derived class fills in `init`.
class DesktopExtension : public Extension {
public:
    Json call(const std::string& name, const Json& args) override {
        const auto handler = handlers.find(name);
        return handler == handlers.end() ? Json() : handler->second(args);
    }

protected:
    // The function takes the call's arguments or nothing, and answers a value or nothing.
    template <class F>
    void on(const std::string& name, F function) {
        handlers[name] = [function](const Json& args) mutable -> Json {
            if constexpr (std::is_void_v<decltype(callWithArity(function, args))>) {
                callWithArity(function, args);
                return {};
            } else {
                return callWithArity(function, args);
            }
        };
    }

    static std::string textAt(const Json& args, size_t index) { return toText(element(args, index)); }

private:
    std::map<std::string, std::function<Json(const Json&)>> handlers;
};

}  // namespace platform
