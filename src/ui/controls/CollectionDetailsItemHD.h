#pragma once

#include "logic/models/Collectible.h"
#include "ui/utils/Views.h"

namespace ui {

class CollectibleAsset;

// A member's card at twice the size, with nothing but its picture and its name.
class CollectionDetailsItemHD : public Container {
public:
    static constexpr int sizeFactor = 2;

    explicit CollectionDetailsItemHD(Ptr<Collectible> model);

    // Downloads the high-definition picture. If that fails, the standard one stays.
    void loadHD();

    // The high-definition picture is in place.
    Signal<>& hdComplete = event("HD_COMPLETE");

private:
    Ptr<CollectibleAsset> addPicture(const CollectiblePicture& picture);

    Ptr<Collectible> model;
    Ptr<SliceImage> bg = addChild(Assets::get9ScaleImage("coll_item_list_bgOff"));
    Ptr<CollectibleAsset> assetSD;
    Ptr<CollectibleAsset> assetHD;
};

}  // namespace ui
