#pragma once

// The small steps of which most views are made, and the headers that nearly all of them need.
#include "logic/assets/Assets.h"
#include "logic/assets/Fonts.h"
#include "logic/managers/app/LocalizationManager.h"
#include "platform/controls/Controls.h"
#include "ui/utils/Colors.h"
#include "ui/utils/Metrics.h"

namespace platform {
struct ScrollBar;
}

namespace ui {

// Texts. Font sizes and leadings are in design pixels.

// Shows the text as it is, so it is safe for a player's name. It wraps once it is given a width.
Ptr<Label> makeLabel(const std::string& text, const std::string& font, double size, uint32_t color = Colors::WHITE,
                     Align align = Align::Center, double leading = -2);
// The same for markup. Outside text goes through `escapeMarkup` first.
Ptr<Label> makeRichLabel(const std::string& markup, const std::string& font, double size,
                         uint32_t color = Colors::WHITE, Align align = Align::Center, double leading = -2);
// Markup in another colour and, unless the font is empty, another face.
std::string styled(const std::string& markup, uint32_t color, const std::string& font = {});
// Makes a label of one line smaller until it is no wider than that many screen pixels.
void shrinkToWidth(TextField& label, double maxWidth);

// Pictures and buttons.

// An atlas picture with its pivot at its centre, to be placed, turned and scaled about it.
Ptr<Image> makeCenteredImage(const std::string& name);
// A button of an atlas picture. The side of its least touch area is in design pixels.
Ptr<Button> makeImageButton(const std::string& name, double minTouchSide = 0);
// A button of a three-slice picture, which is tinted one way at rest and another under a finger.
Ptr<Button> makeTintedButton(const std::string& name, uint32_t color, uint32_t pressedColor);
// The small cross, with a generous touch area. It makes no sound by itself.
Ptr<Button> makeCloseButton();
// An invisible button as large as the stage, for a view that closes on a tap anywhere.
Ptr<Button> makeTapCatcher();
// A black veil as large as the stage, which keeps touches from what lies beneath.
Ptr<Quad> makeDimmer(double alpha = 0.4);
// The thumb of the game's lists, with design pixels kept free above and below; by default those of a retractable
// screen.
ScrollBar makeScrollBar(double paddingTop = 256, double paddingBottom = 18);
// For a button: `button->triggered.add(playTapSound)`.
void playTapSound();

// Placing. Each moves the object's bounds, whatever its pivot and scale, to whole screen pixels of its parent.

void centerX(DisplayObject& object, double x);
void centerY(DisplayObject& object, double y);
void centerOn(DisplayObject& object, double x, double y);
void alignRight(DisplayObject& object, double right);
void alignBottom(DisplayObject& object, double bottom);
// Next to a sibling, along one axis only.
void placeBelow(DisplayObject& object, DisplayObject& above, double gap = 0);
void placeRightOf(DisplayObject& object, DisplayObject& left, double gap = 0);
// Scales the object, keeping its proportions, so that it just fits a box.
void scaleToFit(DisplayObject& object, double width, double height);
// Sizes a background a little larger than the area, so that no edge shows through.
void coverWithMargin(DisplayObject& background, double width, double height);
void bringToFront(DisplayObject& object);

// Fades. Each answers its tween, for a `delay` or an `ease`.

// From transparent, which the object is at once.
Tween fadeIn(DisplayObject& object, double seconds);
Tween fadeOut(DisplayObject& object, double seconds);
// The object takes no more touches, fades out, then leaves its parent and is disposed. This uses the tween's
// `onComplete`: whatever follows hangs on the object's `removedFromStage`.
Tween fadeOutAndRemove(DisplayObject& object, double seconds);
// Rises a little into its place while fading in, after a delay in seconds.
void riseIn(DisplayObject& object, double delay);

}  // namespace ui
