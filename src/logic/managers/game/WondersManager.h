#pragma once

#include "logic/models/WonderTutorialModel.h"
#include "platform/core/Signal.h"

namespace logic {

// Deals wonders from a shuffled deck on a timer, plays packs and the daily scheduled wonder, and rewards catches.
class WondersManager {
public:
    // Builds the catalogue from the configuration's "wonders".
    static void init(const Json& data);
    // Keeps the saved catch counts for `start`.
    static void setWondersCountData(const Json& records);
    // The catch counts for the saved game, with the saved records of wonders that the catalogue lacks.
    static Json getWondersCountData();
    // Whether `start` has applied the saved counts to this catalogue.
    static bool countsRestored();

    static void start();
    static void activate();
    static void deactivate();
    static void reset();

    // The wait for the next wonder. The calls are not counted: the last one wins.
    static void pause();
    static void resume();
    static bool isWaiting();
    // One tap on the big button: half a second less to wait.
    static void speedUpTimer();

    // Shows a wonder as soon as no other plays, and rewards its catch. Analytics hear of it if it has a source.
    static void startWonder(const Ptr<WonderModel>& wonder, const std::string& source = {});
    // Schedules a wonder and its notification for tomorrow's noon.
    static void createScheduledWonder();

    static WonderList generateWonderPack(int totalNumWonders, int numForcedRare, int numForcedUltraRare);
    static void startWonderPack(const WonderList& pack);
    static void nextPackWonder();

    static WonderList getRegularWonders();
    static Ptr<WonderModel> getWonderModelById(const std::string& id);
    static WonderList getDeckCopy();
    static bool noWonderEverCatched();

    static inline WonderList wonders;
    static inline Ptr<WonderTutorialModel> wonderTutorialModel;

    static inline Signal<> wondersChange;
    static inline Signal<double> wonderTimerProgress;  // The share of the wait that has passed.
    static inline Signal<double> wonderTimerSpeedUp;   // The share that one tap added.
    static inline Signal<> wonderTimerComplete;
};

}  // namespace logic
