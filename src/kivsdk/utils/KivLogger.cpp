/*
 * Writes one line to the host's log. When the details join to nothing, the separator after the
 * title is left out too.
 */
#include "kivsdk/utils/KivLogger.h"

#include <fmt/format.h>

#include "platform/core/Host.h"
#include "platform/core/Text.h"

namespace kivsdk {

void KivLogger::write(std::string_view level, std::string_view title, std::initializer_list<std::string> details) {
    const std::string joined = text::join(details, " - ");
    host().log(fmt::format("[{}][KivSdk] - {}{}{}", level, title, joined.empty() ? "" : " - ", joined));
}

}  // namespace kivsdk
