#pragma once

#include <string>
#include <vector>

#include "nativeExtensions/Prelude.h"
#include "platform/core/Json.h"

namespace nativeExtensions {

// Writes to the device's own log: a tag, then any number of values.
class INativeLogger {
public:
    virtual ~INativeLogger() = default;

    void verbose(const std::string& tag, const auto&... values) { write(Level::Verbose, tag, {toText(values)...}); }
    void debug(const std::string& tag, const auto&... values) { write(Level::Debug, tag, {toText(values)...}); }
    void info(const std::string& tag, const auto&... values) { write(Level::Info, tag, {toText(values)...}); }
    void warn(const std::string& tag, const auto&... values) { write(Level::Warn, tag, {toText(values)...}); }
    void error(const std::string& tag, const auto&... values) { write(Level::Error, tag, {toText(values)...}); }

protected:
    // Numbered as the extension expects them.
    enum class Level { Verbose = 2, Debug, Info, Warn, Error };

    virtual void write(Level level, const std::string& tag, const std::vector<std::string>& values) = 0;
};

}  // namespace nativeExtensions
