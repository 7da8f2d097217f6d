#pragma once

#include <string>

#include "platform/controls/Control.h"
#include "platform/display/Image.h"
#include "ui/Prelude.h"

namespace logic {
struct CollectiblePicture;
struct LoadedTexture;
}  // namespace logic

namespace ui {

// The picture of one collectible, fitted into the control's box: `make<CollectibleAsset>(gift->assetSD())`.
// A standard picture comes from the atlases or from a shipped file, a high-definition one from the asset host.
// A side of the box that is not set takes the picture's own.
class CollectibleAsset : public Control {
public:
    explicit CollectibleAsset(std::string assetName, bool hd = false);
    explicit CollectibleAsset(const CollectiblePicture& picture);
    void init() override;

    // Where the picture lies in the box; the whole box while there is none.
    Rect imageRect() const;
    // Null while there is no picture.
    Ptr<Texture> texture() const;

    // A picture has been drawn, which may happen before `make` returns. Test this before waiting for `complete`.
    bool isComplete = false;
    // Shows a download without its fade.
    bool noAlpha = false;

    // At every draw that has a picture.
    Signal<> complete;
    // The picture cannot be had: a stand-in picture and `complete` follow. Never dispatched before `make` returns.
    Signal<> error;

protected:
    void draw() override;

private:
    void loadStandard();
    void loadHighDefinition();
    void onDownloaded(const LoadedTexture& loaded);
    void failNextFrame();
    void fail();
    void show(const Ptr<Texture>& picture, double scale);

    std::string assetName;
    bool hd;
    Ptr<Image> img;
};

}  // namespace ui
