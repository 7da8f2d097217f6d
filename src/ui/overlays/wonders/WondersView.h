#pragma once

#include <deque>

#include "platform/controls/Control.h"
#include "ui/Prelude.h"

namespace logic {
class WonderModel;
}

namespace ui {

class ObliqueBackground;
class Wonder;

// The layer on which wonders and challenges are played, one at a time. It pays nothing: whoever asks for a wonder
// listens to its end. The wait for the next wonder stands still while the layer is on the stage.
class WondersView : public Control {
public:
    WondersView();
    void init() override;

    // Answers the wonder's end signal, which tells whether it was caught; the layer hears it before the caller.
    // While a wonder runs, nothing starts and the answer is that wonder's signal. After its end, the request waits
    // until the layer has closed, and the layer then returns by itself to the parent that it had.
    Ptr<Signal<bool>> startWonder(const Ptr<WonderModel>& model, bool isLast);

    // Of the wonder on screen or, during `wonderRemoved`, of the one that is over.
    const Ptr<WonderModel>& wonderModel() const { return current.model; }
    bool isLast() const { return current.isLast; }

    // The layer has hidden itself: after every challenge, and after the last wonder of a run.
    Signal<>& wonderRemoved = event("wonderRemoved");

private:
    struct Request {
        Ptr<WonderModel> model;
        bool isLast = true;
        Ptr<Signal<bool>> ended;
    };

    void play(const Request& request);
    void onWonderEnded(bool caught);
    void awaitNextOfPack();
    void slideOut(double delay);
    void showNewCollectible();
    void removeWonder();
    void onBackgroundHidden();

    const Ptr<ObliqueBackground> bg;
    Ptr<Wonder> currentWonder;
    Ptr<Container> celebration;
    Request current;
    std::deque<Request> waiting;
    bool closing = false;
};

}  // namespace ui
