#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

namespace platform {

// A stretch of text in one font, size and colour.
struct TextRun {
    std::u32string characters;
    TextFormat format;
};

// The runs that the markup describes, starting from `format`. None when it is malformed.
std::optional<std::vector<TextRun>> parseMarkup(const std::string& markup, const TextFormat& format);

}  // namespace platform
