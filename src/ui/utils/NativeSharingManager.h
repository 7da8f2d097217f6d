#pragma once

#include "logic/models/Collectible.h"
#include "ui/Prelude.h"

namespace ui {

// Shares a picture through the device's share sheet, with a text that ends in the game's link. The picture first
// flies across the screen, which takes two seconds and all touches. Null shares nothing.
class NativeSharingManager {
public:
    static void shareFamily(const Ptr<Collectible>& model);
    static void shareItem(const Ptr<Collectible>& model);

    static std::string SHARED_URL();
};

}  // namespace ui
