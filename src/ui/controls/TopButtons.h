#pragma once

#include "ui/utils/Views.h"

namespace ui {

// The bar of two or three buttons under a screen's header: tabs of which one is selected, or plain buttons. It is as
// wide as the stage unless its owner says otherwise.
class TopButtons : public Control {
public:
    static constexpr int HEIGHT = 90;  // Design pixels.

    struct LabelColors {
        uint32_t off;
        uint32_t on;
        uint32_t locked;
    };

    // One label and one callback for each button. The skins are named like "coll_topBtn" + "_left" + "_off".
    TopButtons(const std::vector<std::string>& labels, LabelColors labelColors, std::string textureBaseName,
               std::vector<Callback<>> callbacks, bool areToggles = false, bool useGreyMask = false);
    void init() override;

    // Runs the button's callback, then selects it, locked or not. Does nothing more if it is selected already.
    void select(int index);
    // The selected button counted from 1, unlike the indexes; -1 for none.
    int toggleState() const;
    // A locked tab ignores taps.
    void lockBtn(int index, bool locked = true);
    // Shows a number after the label; 0 shows none.
    void setBadge(int index, int value);
    Ptr<Button> getButtonByIndex(int index) const { return btns.at(index); }

protected:
    void draw() override;

private:
    int numButtons() const { return static_cast<int>(btns.size()); }
    void dress(int index, bool locked);
    void onTap(int index);

    LabelColors labelColors;
    std::string textureBaseName;
    std::vector<Callback<>> callbacks;
    bool areToggles;
    Ptr<Image> background;
    std::vector<Ptr<Button>> btns;
    std::set<int> lockedButtons;
};

}  // namespace ui
