#pragma once

#include <compare>
#include <map>

#include "platform/display/render/Surface.h"

namespace platform {

// The rasterised glyphs of all outline fonts, on one page so that all text is one batch. A full page is replaced by
// an empty one, and lives on for as long as a text shows a glyph of it.
class GlyphAtlas {
public:
    static constexpr int PAGE_SIDE = 2048;

    struct Key {
        int font;
        uint32_t glyph;
        int size;
        int phase;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Rect place;    // On the page, with a clear border. Of no size for a blank.
        Point offset;  // From the pen to that rectangle's corner.
    };

    // One byte of coverage a pixel.
    struct Raster {
        const uint8_t* rows = nullptr;
        int pitch = 0;
        int width = 0;
        int height = 0;
        Point offset;
    };

    static GlyphAtlas& shared();

    // An entry is valid until the next `insert`, which may turn the page.
    const Entry* find(const Key& key) const;
    const Entry& insert(const Key& key, const Raster& raster);
    const Ptr<Surface>& page() const { return _page; }

private:
    void makeRoom(int width, int height);

    Ptr<Surface> _page;
    std::map<Key, Entry> entries;
    int shelfTop = 0;
    int shelfHeight = 0;
    int shelfUsed = 0;
};

}  // namespace platform
