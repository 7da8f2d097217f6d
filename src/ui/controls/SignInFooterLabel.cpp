/*
 * Builds two centred lines: plain words, and below them two links joined by a conjunction. The
 * links open their address through the host. Nothing is built until the label first comes onto the
 * stage.
 */
#include "ui/controls/SignInFooterLabel.h"

#include "logic/AppConstants.h"
#include "platform/core/Host.h"

namespace ui {

namespace {

constexpr double FONT_SIZE = 25;

Ptr<Label> makeWords(const std::string& textId) {
    auto words = makeLabel(L(textId), Fonts::AVENIR_MEDIUM, FONT_SIZE);
    words->setTouchable(false);
    return words;
}

Ptr<Button> makeLink(const std::string& textId, const std::string& url) {
    auto link = make<Button>();
    link->setLabelFormat(Assets::getLabelFactory(Fonts::AVENIR_BLACK, FONT_SIZE));
    link->setLabel(L(textId));
    // Widens the area for touches to 60 design pixels in height, as the text alone is a low
    // target.
    link->setMinTouchSize(0, byCs(60));
    link->triggered.add(link, [url] { host().openUrl(url); });
    return link;
}

Ptr<Container> makeLineOfLinks() {
    auto line = make<Container>();
    const auto terms = line->addChild(makeLink("sign_in_3b", AppConstants::TERMS_URL()));
    const auto conjunction = line->addChild(makeWords("sign_in_3c"));
    const auto privacy = line->addChild(makeLink("sign_in_3d", AppConstants::PRIVACY_URL()));
    // Each part is placed by the one before it, so the conjunction must stand before the second
    // link is placed.
    placeRightOf(*conjunction, *terms, byCs(3));
    placeRightOf(*privacy, *conjunction, byCs(3));
    return line;
}

}  // namespace

void SignInFooterLabel::init() {
    // Once only, or coming back onto the stage would add the lines a second time.
    addedToStage.addOnce(this, &SignInFooterLabel::build);
}

void SignInFooterLabel::build() {
    const auto firstLine = addChild(makeWords("sign_in_3a"));
    const auto secondLine = addChild(makeLineOfLinks());
    placeBelow(*secondLine, *firstLine);
    centerX(*firstLine, sW() / 2);
    centerX(*secondLine, sW() / 2);
}

}  // namespace ui
