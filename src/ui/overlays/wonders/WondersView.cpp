/*
 * Plays the requested wonders one after another and decides, at each end, how the layer leaves the
 * screen. A request goes through play() to onWonderEnded(), and from there to a wait for the next
 * of the pack, a slide-out or the celebration of a new collectible. The ways out meet in
 * onBackgroundHidden(), which tells the listeners and then plays the next waiting request.
 * `closing` marks the way out, and makes startWonder() queue requests instead of playing them.
 */
#include "ui/overlays/wonders/WondersView.h"

#include "logic/managers/game/WondersManager.h"
#include "logic/models/WonderTutorialModel.h"
#include "platform/core/EventLoop.h"
#include "ui/animations/CardFlight.h"
#include "ui/animations/Confetti.h"
#include "ui/controls/GiftsOpeningRecapViewItem.h"
#include "ui/graphics/ObliqueBackground.h"
#include "ui/overlays/wonders/Wonder.h"
#include "ui/utils/Views.h"

namespace ui {

namespace {

// The layer must see whether a wonder is new before its caller counts the catch.
constexpr int BEFORE_THE_CALLER = 1;

}  // namespace

WondersView::WondersView() : bg(add<ObliqueBackground>(0x2D686D, 0x455588)) {
    setSize(sW(), sH());
    setVisible(false);
}

void WondersView::init() {
    addedToStage.add(WondersManager::pause);
    removedFromStage.add(WondersManager::resume);
}

Ptr<Signal<bool>> WondersView::startWonder(const Ptr<WonderModel>& model, bool isLast) {
    if (currentWonder && !closing) return current.ended;

    const Request request{model, isLast, std::make_shared<Signal<bool>>()};
    if (closing) {
        waiting.push_back(request);
    } else {
        // Between two wonders of a pack, no wonder is current and the layer is not closing, so the
        // next one starts at once on the background that is still there.
        play(request);
    }
    return request.ended;
}

void WondersView::play(const Request& request) {
    current = request;
    setVisible(true);
    currentWonder = add<Wonder>(current.model, current.ended);
    current.ended->addOnce(this, &WondersView::onWonderEnded, BEFORE_THE_CALLER);

    bg->setVisible(!current.model->isChallenge);
    // A challenge has no background to wait for. Any other wonder starts to move only when the
    // background has come in.
    if (current.model->isChallenge) {
        currentWonder->start();
    } else {
        bg->animateIn(0.5, {currentWonder, &Wonder::start});
    }
}

void WondersView::onWonderEnded(bool caught) {
    const bool joinsCollection = caught && !std::dynamic_pointer_cast<WonderTutorialModel>(current.model);
    // The order of the cases matters. A challenge closes the layer even when it is not the last,
    // and a new wonder caught in mid-pack is not celebrated. A known wonder that was caught holds
    // the background for one more second, while a miss or a tutorial wonder lets it go at once.
    if (current.model->isChallenge) {
        onBackgroundHidden();
    } else if (!current.isLast) {
        awaitNextOfPack();
    } else if (joinsCollection && current.model->receivedEver() == 0) {
        showNewCollectible();
    } else {
        slideOut(joinsCollection ? 1 : 0);
    }
}

void WondersView::awaitNextOfPack() {
    removeWonder();
    // The next is asked for at once, unless a logout cut the pack short: the band must not then stay for ever.
    loop().nextFrame({this, [this] {
                          if (currentWonder || closing || !visible()) return;
                          // Listeners to `wonderRemoved` read isLast(), and this wonder has turned
                          // out to be the last.
                          current.isLast = true;
                          slideOut(0);
                      }});
}

void WondersView::slideOut(double delay) {
    closing = true;
    bg->animateOut(delay, {this, &WondersView::onBackgroundHidden});
}

void WondersView::showNewCollectible() {
    closing = true;
    celebration = add<Container>();
    celebration->add<Confetti>();
    const auto card = celebration->add<GiftsOpeningRecapViewItem>(current.model, CardOptions{.isNew = true});
    centerOn(*card, sW() / 2, sH() / 2);

    // A plain pointer, because the catcher's own signal holds the lambda below: a shared one
    // captured there would keep the catcher alive for ever.
    Button* catcher = celebration->addChild(makeTapCatcher()).get();
    // Taps count only once the card has risen, so a touch left over from the catch cannot dismiss
    // it.
    catcher->setEnabled(false);
    card->animateUp(0.7, {catcher, [catcher] { catcher->setEnabled(true); }});
    catcher->triggered.addOnce(this, [this, catcher, card] {
        catcher->setEnabled(false);
        flyToCollection(*card);
        fadeOut(*celebration, 0.5);
        fadeOut(*bg, 0.5).onComplete(this, &WondersView::onBackgroundHidden);
    });
}

void WondersView::removeWonder() {
    // The member is cleared before the removal, so code that runs during it finds no current
    // wonder.
    removeChild(std::exchange(currentWonder, nullptr), true);
    removeChild(std::exchange(celebration, nullptr), true);
}

void WondersView::onBackgroundHidden() {
    Tween::killAll(*bg);
    setVisible(false);
    removeWonder();

    // The layer counts as closing until its listeners are done: they read the wonder that is over, and may remove it.
    closing = true;
    // Taken before the dispatch, since a listener may take the layer off its parent, and a waiting
    // request needs that parent to show the layer again.
    const auto host = parent() ? shared(parent()) : nullptr;
    wonderRemoved.dispatch();
    closing = false;

    // A request made by a `wonderRemoved` listener was queued, as `closing` was still set, and is
    // picked up here in the same call.
    if (waiting.empty()) return;
    if (host) host->addChild(shared(this));
    const Request next = waiting.front();
    waiting.pop_front();
    play(next);
}

}  // namespace ui
