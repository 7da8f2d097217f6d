#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "platform/controls/Padding.h"

namespace platform {

// A bar without a background: a centred title, and items at both ends, all centred vertically. Its owner sizes it.
class Header : public Control {
public:
    using Items = std::vector<Ptr<DisplayObject>>;

    const std::string& title() const { return titleLabel->text(); }
    void setTitle(const std::string& title);
    void setTitleFormat(const TextFormat& format);

    // From left to right, in place of the former ones. The changes of size of those that are controls are followed.
    const Items& leftItems() const { return _leftItems; }
    const Items& rightItems() const { return _rightItems; }
    void setLeftItems(Items items) { replace(_leftItems, std::move(items)); }
    void setRightItems(Items items) { replace(_rightItems, std::move(items)); }

    void setPadding(const Padding& value) { assign(padding, value, Invalid::LAYOUT); }

protected:
    void draw() override;

private:
    void replace(Items& side, Items items);
    void placeRow(const Items& items, double left);

    Ptr<Label> titleLabel = add<Label>();
    Items _leftItems;
    Items _rightItems;
    Padding padding;
};

}  // namespace platform
