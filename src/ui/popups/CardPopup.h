#pragma once

#include <string>

#include "platform/display/Container.h"
#include "ui/Prelude.h"

namespace ui {

// A white card on a dimmed screen, with a text, a cross and one call to action. It fades in when made, and either
// button removes it. A subclass calls this `init` first.
class CardPopup : public Container {
public:
    void init() override;

protected:
    // Both texts are markup.
    CardPopup(std::string text, std::string buttonLabel) : text(std::move(text)), buttonLabel(std::move(buttonLabel)) {}

    // The call to action was tapped. The popup has already left.
    virtual void act() = 0;
    // The cross was tapped.
    virtual void ignore() {}

private:
    Ptr<Container> makeCard();
    void onCloseTap();
    void onActionTap();

    std::string text;
    std::string buttonLabel;
};

}  // namespace ui
