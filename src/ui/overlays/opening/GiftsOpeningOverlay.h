#pragma once

#include <vector>

#include "ui/overlays/OverlayView.h"

namespace logic {
class ChallengeModel;
class PendingGiftModel;
class PendingGiftsBundle;
}  // namespace logic

namespace ui {

class GiftsOpeningRecapView;
class LoadingAnimation;

// Opens one bundle of received gifts. Items go straight to the recap; challenges are played one after another first.
class GiftsOpeningOverlay : public OverlayView {
public:
    // From the debug view, the bundle is open already and only has to be shown.
    explicit GiftsOpeningOverlay(Ptr<PendingGiftsBundle> bundle, bool fromDebugView = false);
    void init() override;

    // Set during an opening: the bot is repaired when the overlay leaves.
    static inline bool displayZorodRepairOnRecapClose = false;

private:
    void onOpened(const Ptr<PendingGiftsBundle>& opened);
    void stopWaiting();

    void introduceChallenges();
    void playChallenge();
    void onChallengeEnded(bool caught);
    void playNextChallenge();
    // Shows a view until its `end`, then takes the next step.
    template <class View>
    void showInterlude(const Ptr<View>& view, void (GiftsOpeningOverlay::*nextStep)());

    void showRecap(const std::vector<Ptr<PendingGiftModel>>& gifts, bool areChallenges);
    void close();

    const Ptr<PendingGiftsBundle> bundle;
    const bool fromDebugView;
    Ptr<LoadingAnimation> spinner;
    Ptr<ChallengeModel> challenge;
    Ptr<GiftsOpeningRecapView> recap;
    bool closing = false;
};

}  // namespace ui
