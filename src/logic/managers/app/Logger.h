#pragma once

#include <string>
#include <vector>

#include "logic/Prelude.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

namespace logic {

// The game's debug log. Details may be texts, numbers, Booleans, `Json` or errors; callers keep secrets out.
class Logger final {
public:
    static void info(const std::string& title, const auto&... details) {
        log(Level::INFO, title, {describe(details)...});
    }
    static void warn(const std::string& title, const auto&... details) {
        log(Level::WARN, title, {describe(details)...});
    }
    static void error(const std::string& title, const auto&... details) {
        log(Level::ERROR, title, {describe(details)...});
    }

    // Debugging aids: one function of the call stack, counted from the caller, and the whole stack.
    static std::string getLineInfo(int numStepsBack = 0);
    static std::string getStackTrace();

private:
    enum class Level { INFO, WARN, ERROR };

    template <class T>
    static std::string describe(const T& value) {
        if constexpr (requires { value.text(); }) {
            return value.text();
        } else if constexpr (std::is_floating_point_v<T>) {
            return numberToText(value);
        } else {
            return toText(value);
        }
    }

    static void log(Level level, const std::string& title, const std::vector<std::string>& details);
};

}  // namespace logic
