#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

using Rgb = std::uint32_t;

// Reads "#rgb" or "#rrggbb".
std::optional<Rgb> parseColour(std::string_view text);

// Writes "#rrggbb".
std::string colourText(Rgb colour);

// The markup with `change` applied to the colour of each fill, stroke and gradient stop.
std::string recolour(std::string_view markup, const std::function<Rgb(Rgb)>& change);

}  // namespace bake
