#pragma once

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/core/Object.h"

namespace platform {

// FreeType counts in 64ths of a pixel.
inline constexpr int FREETYPE_PIXEL = 64;

// The one instance of the library. Whoever holds a face holds this too, since faces must go first.
const Ptr<FT_LibraryRec_>& freeType();

}  // namespace platform
