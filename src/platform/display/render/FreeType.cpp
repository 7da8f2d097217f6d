/*
 * Starts FreeType on the first call and hands out one shared handle, whose deleter shuts the
 * library down.
 */
#include "platform/display/render/FreeType.h"

#include <stdexcept>

namespace platform {

const Ptr<FT_LibraryRec_>& freeType() {
    static const Ptr<FT_LibraryRec_> instance = [] {
        FT_Library library = nullptr;
        // A throw leaves the static uninitialised, so the next call tries again.
        if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start.");
        return Ptr<FT_LibraryRec_>(library, FT_Done_FreeType);
    }();
    return instance;
}

}  // namespace platform
