/*
 * Sets the look that buttons derived from this one start with.
 */
#include "ui/controls/SuggestedButton.h"

#include "ui/utils/Views.h"

namespace ui {

SuggestedButton::SuggestedButton(const std::string& label) : Button(Assets::get3ScaleImage("suggestedButton")) {
    // A second image of the same picture, because tinting a shared one would colour both states.
    const auto pressedSkin = Assets::get3ScaleImage("suggestedButton");
    pressedSkin->setColor(0x248BB8);
    setPressedSkin(pressedSkin);
    setHeight(byCs(88));
    setPadding(Padding::symmetric(byCs(30), 0));
    setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_MEDIUM, 30));
    setLabel(label);
}

}  // namespace ui
