#pragma once

#include "logic/Prelude.h"
#include "platform/core/Bitmap.h"
#include "platform/display/TextureAtlas.h"

namespace logic {

// An atlas drawn at the design size, whose regions measure their design size times the content scale. The picture is
// shrunk once for a small screen, and never enlarged.
class TextureAtlasScaled : public TextureAtlas {
public:
    static constexpr int BITMAP_MAX_SIZE = 2048;

    TextureAtlasScaled(Bitmap picture, std::string_view description, double contentScale);
};

}  // namespace logic
