/*
 * Fills the placeholders from left to right. `_text` is set only at the end, so an early return
 * leaves it empty.
 */
#include "kivsdk/server/RequestPath.h"

#include "platform/core/Text.h"

namespace kivsdk {

RequestPath::RequestPath(std::string_view pattern, const std::vector<std::string>& ids) {
    std::string path(pattern);
    for (const std::string& id : ids) {
        if (id == "." || id == "..") return;
        path = platform::text::replaceFirst(path, "{}", platform::text::percentEncode(id));
    }
    _text = path;
}

}  // namespace kivsdk
