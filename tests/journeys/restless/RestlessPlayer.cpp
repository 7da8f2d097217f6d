/*
 * Plays the game with seeded random deeds and then checks that it can still be used. `fidgetFor`
 * draws deeds by weight while the weather spoils requests. Whatever reaches the server goes
 * through `serve`, where the ledgers of both accounts compare the saves before and after.
 * `findTheWayHome` must come next, since it ends the faults and clears the screen for
 * `expectAllToWork`. Both rest on `insist`, which repeats one action at home, and gropes its way
 * back there when something else is in front.
 */
#include "journeys/restless/RestlessPlayer.h"

#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/WondersManager.h"
#include "platform/core/Text.h"
#include "support/ui/Catching.h"
#include "ui/ViewController.h"
#include "ui/controls/HomeList.h"
#include "ui/renderers/HomeListItemRenderer.h"
#include "ui/screens/AppScreen.h"

namespace test {

namespace {

// The constructor opens one ledger for each name, and `signedIn` tells just two apart, the first
// and the last.
constexpr const char* ACCOUNTS[] = {"Ann Lee", "Bob Ray"};
// Few frames make a game minute cheap.
constexpr Millis LONG_FRAME = 100ms;
// Long enough to sit through the largest pack of wonders.
constexpr Millis STUCK_AFTER = 10min;
// The screens, the footer, the popups' panel and the toast.
constexpr int FIXED_LAYERS = 4;

// The seed alone picks the device: 10 gives a French iOS phone, 35 a French Android tablet.
Device deviceFor(uint64_t seed) {
    return {.french = seed % 5 == 0,
            .tablet = seed % 7 == 0,
            .manufacturer = seed % 2 == 0 ? "iOS" : "Android",
            .samples = true,
            .seed = seed};
}

}  // namespace

// The inverted and the shifted seed keep the player's dice from rolling in step with the
// weather's.
RestlessPlayer::RestlessPlayer(uint64_t seed) : Player(deviceFor(seed)), dice(~seed), weather(*this, seed << 32) {
    for (const char* name : ACCOUNTS) {
        me = servers.account(name);
        // The save goes in before the ledger is made, so that the ledger starts from it instead of
        // seeing it appear as a change. One account in five starts with no save.
        if (dice.chance(0.8)) plantSave(someSave().toJson());
        ledgers.emplace_back(servers, me);
    }
    senders = {servers.account("Cleo Fox"), servers.account("Dan Orr"), servers.stranger("Eve <b>Stray")};
    network->recording = false;
    network->server = [this](const HttpMessage& message) { return serve(message); };
}

// Mostly just short of a level at which something happens: challenges, the bot breaking, the boost, the egg.
SavedGame RestlessPlayer::someSave() {
    constexpr int LEVELS[] = {1, 2, 4, 9, 20, 49, 50};
    const int level = dice.oneOf(LEVELS);
    // Among the extras, the repair level trails the level by up to five but stays at 1 or above:
    // level 4 gives 1 to 4, level 50 gives 45 to 50.
    return {.luck = dice.chance(0.8) ? 1e30 : 300,
            .level = level,
            .progression = level == 50 ? 0 : 0.9999,
            .phoenix = dice.chance(0.3) ? static_cast<int>(dice.below(8)) : 0,
            .received = {{"1001", 30}, {"1002", 2}},
            .tipsClosed = dice.chance(0.5),
            .extra = {{"zorodRepairLevel", std::max(1, level - static_cast<int>(dice.below(6)))}}};
}

// The message is a copy, so that a sign-in can be rewritten first. The ledgers and the servers
// then see the same account.
Answer RestlessPlayer::serve(HttpMessage message) {
    // Either account may be the one that signs in, also when the game asks again in the middle of a session.
    if (text::contains(message.url, "local_sign_in")) message.body = encodeForm({{"account", dice.oneOf(ACCOUNTS)}});
    // Both ledgers look at each request, so a request of one account that harms the other's save
    // is noticed too.
    for (Ledger& ledger : ledgers) ledger.before(message);
    Answer answer = servers.serve(message);
    for (Ledger& ledger : ledgers) ledger.after(message);
    return answer;
}

// Counts the time as `fidgetFor` does, without absences: 65 s on the clock with 5 s away is logged
// as 60.0 s.
void RestlessPlayer::note(const std::string& deed) {
    device->log(fmt::format("[Restless] {:.1f} s: {}", (clock->elapsed() - timeAway).count() / 1000.0, deed));
}

void RestlessPlayer::linger(Millis time) {
    advance(time, LONG_FRAME);
}

void RestlessPlayer::fidgetFor(Millis time) {
    using Self = RestlessPlayer;
    // The weights are relative and add up to 97.3, so a button is tapped in about a quarter of the
    // deeds, and the session is lost in about one of 324.
    static constexpr struct {
        double weight;
        const char* name;
        void (Self::*act)();
    } DEEDS[] = {
        {25, "taps a button", &Self::tapAButton},
        {30, "taps something", &Self::tapAnything},
        {6, "taps anywhere", &Self::tapAnywhere},
        {8, "taps twice", &Self::tapTwice},
        {4, "taps with two fingers", &Self::tapWithTwoFingers},
        {7, "drags", &Self::dragAround},
        {8, "chases a wonder", &Self::chaseWonder},
        {1, "types", &Self::typeSomething},
        {2, "watches", &Self::watch},
        {1.5, "goes away", &Self::goAway},
        {0.5, "changes the clock", &Self::changeTheClock},
        {2, "sees the weather turn", &Self::turnTheWeather},
        {2, "receives gifts", &Self::receiveGifts},
        {0.3, "loses the session", &Self::loseTheSession},
    };
    // The first spell is drawn before the launch, so that loading can already meet faults.
    weather.turn();
    launch();
    // The limit is checked between deeds only, so the last one may run past it.
    while (clock->elapsed() - timeAway < time) {
        const auto& deed = dice.weighted(DEEDS);
        // Logged before the deed is done, so that a crash leaves its cause as the last entry.
        note(deed.name);
        (this->*deed.act)();
        linger(Millis(dice.below(600)));
    }
}

Point RestlessPlayer::somewhere() {
    return {dice.between(0, stage->width()), dice.between(0, stage->height())};
}

// A view is in reach when the topmost object at its middle is the view itself or lies inside it. A
// popup over the middle puts it out of reach, and so does a middle beyond the stage.
bool RestlessPlayer::canTouch(const DisplayObject& view) {
    const Point middle = view.globalBounds().center();
    if (!Rect{0, 0, stage->width(), stage->height()}.contains(middle)) return false;
    for (const DisplayObject* hit = objectAt(middle); hit; hit = hit->parent()) {
        if (hit == &view) return true;
    }
    return false;
}

template <class T>
std::optional<Point> RestlessPlayer::someReachable() {
    // Bounds the hit tests on a crowded screen. A view that fails is erased, so none is tried
    // twice. Taking the higher of two draws favours the end of the list: of ten views, the last is
    // picked 19 times in 100 and the first once.
    constexpr int MAX_LOOKS = 20;
    auto views = findAll<T>();
    for (int looks = 0; looks < MAX_LOOKS && !views.empty(); ++looks) {
        // What lies on top is last in the list, and the likeliest to be in reach.
        const auto view = views.begin() + std::max(dice.below(views.size()), dice.below(views.size()));
        if (canTouch(**view)) return (*view)->globalBounds().center();
        views.erase(view);
    }
    return std::nullopt;
}

void RestlessPlayer::touch(Point position) {
    std::string path;
    // Goes from the object that is hit up to the root, so the log names the innermost type first.
    for (const DisplayObject* hit = objectAt(position); hit; hit = hit->parent())
        path += std::string(" ") + typeid(*hit).name();
    note(fmt::format("at {:.0f}, {:.0f} on{}", position.x, position.y, path));
    press(position);
    stage->touches().release(0, position);
}

void RestlessPlayer::tapAButton() {
    touch(someReachable<Button>().value_or(somewhere()));
}

void RestlessPlayer::tapAnything() {
    touch(someReachable<DisplayObject>().value_or(somewhere()));
}

void RestlessPlayer::tapAnywhere() {
    touch(somewhere());
}

void RestlessPlayer::tapTwice() {
    const auto target = dice.chance(0.5) ? someReachable<Button>() : someReachable<DisplayObject>();
    // The position is settled once. The second tap lands there even if the first one has put
    // something else in its place.
    const Point position = target.value_or(somewhere());
    touch(position);
    linger(Millis(dice.below(150)));
    touch(position);
}

void RestlessPlayer::tapWithTwoFingers() {
    const Point held = someReachable<Button>().value_or(somewhere());
    // `touch` uses finger 0, so the held one has to be finger 1. It is released at the end, or it
    // would stay down through the deeds that follow.
    press(held, 1);
    dice.chance(0.5) ? tapAButton() : tapAnything();
    if (dice.chance(0.5)) linger(Millis(dice.below(1000)));
    release(held, 1);
}

void RestlessPlayer::dragAround() {
    const Point from = somewhere();
    // Seven in ten drags keep their x and run straight up or down, as scrolling a list needs.
    drag(from, dice.chance(0.7) ? Point{from.x, somewhere().y} : somewhere(), 60ms);
}

void RestlessPlayer::chaseWonder() {
    // Aims anew in each frame, for at most twelve, because the wonder may have moved. Without a
    // wonders view this returns at once and no time passes.
    for (int tries = 0; tries < 12 && ViewController::wondersViewIsUp(); ++tries) {
        if (const auto position = wonderInReach(*this)) touch(*position);
        linger(LONG_FRAME);
    }
}

void RestlessPlayer::typeSomething() {
    constexpr const char* TEXTS[] = {"a", "Zo", "é", " ", "<b>", "😀"};
    constexpr Key KEYS[] = {Key::Backspace, Key::Left, Key::Enter, Key::Escape};
    dice.chance(0.6) ? type(dice.oneOf(TEXTS)) : pressKey(dice.oneOf(KEYS));
}

void RestlessPlayer::watch() {
    linger(Millis(dice.below(6000)));
}

void RestlessPlayer::goAway() {
    constexpr Millis ABSENCES[] = {50ms, 500ms, 3s, 20s, 5min, 3h, 26h};
    const Millis absence = dice.oneOf(ABSENCES);
    loop().setActive(false);
    // Eight steps cover any absence, so 20 s passes in steps of 2.5 s and 26 h in steps of 3.25 h.
    advance(absence, absence / 8);
    loop().setActive(true);
    // Without this, an absence of 26 h would use up the whole time that `fidgetFor` was given.
    timeAway += absence;
}

void RestlessPlayer::changeTheClock() {
    constexpr Millis SHIFTS[] = {5s, 1h, 25h, 24h * 400};
    clock->shiftWallTime(dice.oneOf(SHIFTS) * (dice.chance(0.5) ? 1 : -1));
    // Gives zones from -12 to +12 hours. The cast comes before the subtraction so that the result
    // can be negative.
    clock->zone = std::chrono::hours(static_cast<int>(dice.below(25)) - 12);
}

void RestlessPlayer::turnTheWeather() {
    weather.turn();
}

void RestlessPlayer::receiveGifts() {
    // Before the game has loaded its items there is nothing to choose from. Once filled, the list
    // must hold at least 100, as the draw below goes up to index 99.
    if (GiftsManager::items.empty()) return;
    const bool areChallenges = dice.chance(0.3);
    // The first items make two families, so that these get completed.
    const std::string giftId = areChallenges ? dice.oneOf(GiftsManager::challenges)->id()
                                             : GiftsManager::items[dice.below(dice.chance(0.7) ? 14 : 100)]->id();
    // Challenges come one or two at a time. Of the other gifts, one delivery in five is a pile of
    // 25.
    const int count = areChallenges || dice.chance(0.8) ? 1 + static_cast<int>(dice.below(2)) : 25;
    servers.sendGifts(dice.oneOf(senders), signedIn(), giftId, count);
}

void RestlessPlayer::loseTheSession() {
    dice.chance(0.7) ? servers.takeSession(signedIn()) : servers.expireFacebookTokens(signedIn());
}

// Falls back on the second account when the id is not the first one's, also while nobody is signed
// in. The reference stays valid because no ledger is added after the constructor.
const StandIn::Account& RestlessPlayer::signedIn() const {
    return (ledgers.front().account.facebookId == ProfileManager::fb_id() ? ledgers.front() : ledgers.back()).account;
}

bool RestlessPlayer::isAtHome() {
    if (!GameManager::initiated || !isOn(AppScreen::HOME_SCREEN) || ViewController::wondersViewIsUp()) return false;
    const auto list = find<HomeList>();
    // The list may exist beneath a popup, so it has to be in reach as well.
    return list && canTouch(*list);
}

void RestlessPlayer::stepTowardsHome() {
    chaseWonder();
    const auto arrow = Assets::getTexture("back_btn_arrow");
    const auto pictures = findAll<Image>();
    const auto back = std::ranges::find(pictures, arrow, &Image::texture);
    // The arrow is found even when something covers it, and touching it would then lead nowhere.
    // The other taps get the player out of that.
    if (back != pictures.end() && dice.chance(0.6)) {
        touch((*back)->globalBounds().center());
    } else {
        dice.chance(0.5) ? tapAButton() : tapAnything();
    }
    linger(600ms);
}

// Whatever barges in meanwhile is dealt with by touches: a wonder, an alert, a logout that was still to come.
void RestlessPlayer::insist(const std::string& what, const std::function<bool()>& done,
                            const std::function<void()>& atHome) {
    note("insists on " + what);
    // Both branches must let time pass, or the limit would never come.
    for (const Millis limit = clock->elapsed() + STUCK_AFTER; !done();) {
        // The loop has no exit of its own here: `waitUntil` gets the condition with no time left,
        // to end the wait under the name of what was missing.
        if (clock->elapsed() >= limit) waitUntil(what, done, 0ms);
        isAtHome() ? atHome() : stepTowardsHome();
    }
}

void RestlessPlayer::findTheWayHome() {
    weather.clearUp();
    const auto arrived = [this] { return isAtHome(); };
    // Nothing to do at home, since being there is already the goal.
    insist("the home screen", arrived, [] {});
    // Overlays remove themselves. One that has only faded would stay for good.
    const auto bare = [this] { return isAtHome() && ViewController::instance().numChildren() <= FIXED_LAYERS; };
    insist("the last overlay to go", bare, [this] { linger(1s); });
}

// Starts at home. The shop comes last because opening it leaves the home screen.
void RestlessPlayer::expectAllToWork() {
    expectTheBigButtonToPay();
    expectASave();
    expectANewGift();
    // With an empty deck there is no wonder left to wait for, which counts as well.
    const auto wonderIsComing = [] { return WondersManager::isWaiting() || WondersManager::getDeckCopy().empty(); };
    insist("the wait for a wonder", wonderIsComing, [this] { linger(1s); });
    expectTheShopToOpen();
}

void RestlessPlayer::expectTheBigButtonToPay() {
    const Point bigButton{stage->width() / 2, stage->height() - byCs(96)};
    bool paid = false;
    const auto hasPaid = [&] { return paid; };
    // Luck starts from zero because a planted 1e30 would swallow a small payment in rounding. The
    // ledgers keep no count of luck, so they do not take this for a loss.
    insist("the big button to pay", hasPaid, [&] {
        // No frame passes, so that production cannot pay in its place.
        ProfileManager::setLuck(0);
        stage->touches().press(0, bigButton);
        stage->touches().release(0, bigButton);
        paid = ProfileManager::luck() > 0;
        linger(1s);
    });
}

void RestlessPlayer::expectASave() {
    const auto revisions = [this] {
        Json all;
        // Covers both accounts, as either may be the one that is signed in and saves.
        for (const Ledger& ledger : ledgers) all.push_back(servers.saveOf(ledger.account)["meta"]);
        return all;
    };
    // `before` is filled when the lambda is made, so later calls compare with the saves as they
    // were at the start.
    const auto saved = [&, before = revisions()] { return revisions() != before; };
    insist("a save", saved, [this] { advance(1s, 250ms); });
}

void RestlessPlayer::expectANewGift() {
    std::set<std::string> requestIds;
    const auto holdsOne = [&](const auto& bundle) {
        return std::ranges::any_of(bundle->gifts,
                                   [&](const auto& gift) { return requestIds.contains(gift->fbRequestId); });
    };
    const auto arrived = [&] { return std::ranges::any_of(GiftsManager::pendingGiftsBundles, holdsOne); };
    insist("a new gift", arrived, [&] {
        // Each round sends another gift to whoever is signed in by then, and the arrival of any
        // one of them will do. Gifts left from the fidgeting do not count, since their ids are not
        // in the set.
        requestIds.insert(servers.sendGifts(senders.front(), signedIn(), "1001").front());
        advance(5s, 250ms);
    });
}

void RestlessPlayer::expectTheShopToOpen() {
    const auto open = [] { return isOn(AppScreen::GIFTS_SCREEN); };
    insist("the gift shop", open, [this] {
        const auto row = someReachable<HomeListItemRenderer>();
        // With no row in reach, a drag may scroll one into view.
        row ? touch(*row) : dragAround();
        linger(1s);
    });
}

}  // namespace test
