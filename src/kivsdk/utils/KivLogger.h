#pragma once

#include "kivsdk/utils/func/Error.h"

namespace kivsdk {

// The SDK's log lines: "[Warn][KivSdk] - title - detail - detail". A detail is a text, a number, a `Json` or an
// `Error`. Callers leave credentials out; Redaction.h helps with that.
class KivLogger {
public:
    static void info(std::string_view title, const auto&... details) { write("Info", title, {textOf(details)...}); }
    static void warn(std::string_view title, const auto&... details) { write("Warn", title, {textOf(details)...}); }
    static void error(std::string_view title, const auto&... details) { write("Error", title, {textOf(details)...}); }

private:
    template <class T>
    static std::string textOf(const T& detail) {
        if constexpr (std::is_same_v<T, Error>) {
            return detail.text();
        } else {
            return toText(Json(detail));
        }
    }

    static void write(std::string_view level, std::string_view title, std::initializer_list<std::string> details);
};

}  // namespace kivsdk
