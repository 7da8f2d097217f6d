#pragma once

#include <optional>

#include "ui/utils/Vibration.h"
#include "ui/utils/Views.h"

namespace logic {
class GiftModel;
}

namespace ui {

// A row of the tutorial's gift list: a gift's icon, name and price. Its owner sets its width.
class WelcomeItem : public Control {
public:
    // Design pixels.
    static constexpr int HEIGHT = 100;
    static constexpr int ICON_MAX_SIZE = 60;

    static constexpr uint32_t LINE_COLOR = 0xE5E5E5;

    void init() override;

    // A gift's picture as large as a row shows it, with its pivot at its centre.
    static Ptr<DisplayObject> makeIcon(const GiftModel& gift);

    // Without a price, the gift's own is shown. A disabled row answers a tap by shaking its price.
    void setData(const Ptr<GiftModel>& gift, std::optional<double> price = {}, bool disabled = false);
    // In the row's own space.
    Point iconCenter() const;

    Signal<> clicked;

protected:
    void draw() override;

private:
    void onTap();

    Ptr<Button> background;
    Ptr<DisplayObject> icon;
    Ptr<Label> nameField;
    Ptr<Label> priceField;
    Ptr<Image> luckIcon;
    Ptr<Quad> line;
    std::optional<Vibration> priceShake;
    bool isDisabled = false;
};

}  // namespace ui
