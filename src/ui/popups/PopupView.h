#pragma once

#include "ui/utils/Views.h"

namespace ui {

class Sunbeams;

// What one popup shows, and how. Every field may be left out; lengths are in screen pixels.
struct PopupOptions {
    Ptr<DisplayObject> background;    // Stretched over the whole view.
    Ptr<DisplayObject> contentImage;  // Centred on the panel.
    std::string titleHtmlText;
    std::string primaryHtmlText;    // At the top of the panel.
    std::string secondaryHtmlText;  // At its bottom.
    Callback<> onShownCallback;     // It has faded in.
    Callback<> onCompleteCallback;  // It has faded out.
    double panelWidth = 0;          // 0 for the default.
    double panelHeight = 0;
    std::optional<double> panelPadding;
    bool fadeContentOnly = false;  // The background shows at once.
    bool closeOntouch = true;      // False lets touches through; only `hideCurrentPopup` ends it then.
};

// The one view in which every queued popup is drawn: a title and a panel before turning rays. It stays above its
// siblings while it shows. Each `show` is followed by one `showComplete`, then one `hideComplete`.
class PopupView : public Control {
public:
    // Design pixels.
    static constexpr int PANEL_WIDTH_DEFAULT = 422;
    static constexpr int PANEL_HEIGHT_DEFAULT = 506;

    PopupView();
    void init() override;

    void show(const PopupOptions& options);
    void hide(bool animate = true);

    Signal<> showComplete;
    Signal<> hideComplete;

protected:
    void draw() override;

private:
    enum class State { Hidden, FadingIn, Up, FadingOut };

    void setUp(const PopupOptions& options);
    void layOutPanel();
    void onShown();
    void onHidden();

    Ptr<Container> contentGroup = add<Container>();
    Ptr<Sunbeams> rays;
    Ptr<Label> title;
    Ptr<Container> panel;
    Ptr<SliceImage> panelSkin;
    Ptr<Label> primaryText;
    Ptr<Label> secondaryText;
    PopupOptions popup;
    State state = State::Hidden;
    Tween fade;
};

}  // namespace ui
