#pragma once

#include <map>

#include "support/display/TestDisplay.h"
#include "support/logic/GameWorld.h"
#include "ui/utils/Views.h"

namespace test {

using namespace ui;

// What the game server holds for a player who has played before.
struct SavedGame {
    double luck = 0;
    int level = 1;
    double progression = 0;  // The share of the way to the next level.
    int phoenix = 0;
    std::map<std::string, int> received;  // The collection: copies by gift id, all from the bot.
    std::map<std::string, int> caught;    // Catches by wonder id.
    bool tipsClosed = false;              // Every screen tip, and the gift shop's pointer.
    Json extra = Json::object();          // Any other keys of the save; they replace those above.

    Json toJson() const;
};

// The device that a player holds. The environment variables ZINDYKIV_FRENCH=1 and ZINDYKIV_TABLET=1 switch these on
// for every test, to look at its shots; these end in "-fr" and "-tablet".
struct Device {
    bool french = false;
    bool tablet = false;  // 768 x 1024 at half scale, in place of 640 x 1136.
    std::string manufacturer = "Android";
    std::string account = "Ann Lee";  // Whom Facebook signs in.
    bool samples = false;             // The stand-in's sample friends and strangers.
    Millis later{0};                  // For a second launch: the time since the first began.
    uint64_t seed = 1;
};

class Player;

// A view that was waited for.
template <class T>
struct Found : Ptr<T> {
    Player& player;

    void tap() const;
};

// Plays the real game on a real stage against the stand-in. Only the clock and the host are made for tests.
//
// A step that cannot be taken ends the test, lists the texts on screen and leaves the shot "failed-<test>". A test
// also fails if the game has asked for a picture, slice, sound or text that does not exist.
//
// The managers are static, so there is one player to a process. To restart the game:
//
//     inOwnProcess([] { Player player; player.signInWith({.luck = 5}); player.saveNow(); });
//     Player player({.later = 1h});
//     player.launchToHome();
class Player : public GameWorld, public TestDisplay {
public:
    static constexpr Millis PATIENCE = 10s;

    explicit Player(const Device& settings = {});
    ~Player();

    // Starts the game, and returns at once. On a fresh device it leads to the tutorial.
    void launch();
    // Starts the game on a device that has seen the tutorial, and waits for the login screen.
    void launchToLogin();
    // Starts the game on a device where the player is signed in.
    void launchToHome();
    // From the login screen, launching first if need be, to the home screen; as a new player unless a save is there.
    void signIn();
    void signInWith(const SavedGame& save);
    // Without the game: fonts, pictures and texts, for a view that a test puts on the stage itself.
    void loadAssets();

    // The wait for the next wonder stands still from now on, so that none barges in. Wonders can still be started.
    void holdWonders();
    // Lets time pass: in ordinary frames at first, then in ever longer ones.
    void wait(Millis time);
    void waitUntil(const std::string& what, const std::function<bool()>& condition, Millis limit = PATIENCE);

    // The topmost T that is showing; null when there is none.
    template <class T>
    Ptr<T> find() const {
        const auto all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }
    template <class T>
    Found<T> waitFor(Millis limit = PATIENCE) {
        waitUntil(
            nameOf(typeid(T)), [this] { return find<T>() != nullptr; }, limit);
        return {find<T>(), *this};
    }
    template <class T>
    void waitForNo(Millis limit = PATIENCE) {
        waitUntil(
            "the end of " + nameOf(typeid(T)), [this] { return !find<T>(); }, limit);
    }
    // Waits for a screen or an overlay, gives its entrance that long, and takes a shot.
    template <class T>
    Found<T> expectScreen(const std::string& shotName, Millis entrance = 500ms) {
        const auto view = waitFor<T>();
        wait(entrance);
        shot(shotName);
        return view;
    }
    // Writes build/shots/<name>.png.
    void shot(const std::string& name);

    // Whether a text that contains `part` is within the screen, and neither hidden, transparent nor clipped away.
    bool sees(const std::string& part) const;
    Ptr<TextField> waitForText(const std::string& part, Millis limit = PATIENCE);

    // These wait until no slide runs and a finger can reach the target, then tap its middle through the real hit
    // test. A whole text is preferred to one that only contains `text`. To tap whatever lies on top, give a point.
    void tap(const std::string& text);
    void tap(const DisplayObject& view);
    void tap(Point position) { TestDisplay::tap(position); }
    // The topmost showing image of that atlas picture, such as "settings_btn".
    void tapPicture(const std::string& name);
    void tapBack() { tapPicture("back_btn_arrow"); }
    // Drags the middle of the screen, and holds still before letting go. Positive scrolls towards the end.
    void scroll(double distance);
    // Scrolls on until that text can be reached.
    void scrollTo(const std::string& text);

    Point center() const { return {stage->width() / 2, stage->height() / 2}; }
    // Whether a sound whose file name contains `part` was played.
    bool heard(const std::string& part) const;
    // Whether that screen is the current one, and no slide runs.
    static bool isOn(const std::string& screenId);

private:
    static std::string nameOf(const std::type_info& type);
    void waitForSession();
    bool pass(Millis limit, const std::function<bool()>& done);
    std::vector<Ptr<TextField>> visibleTexts(const std::string& part) const;
    Ptr<TextField> reachableText(const std::string& text);
    bool canReach(const DisplayObject& view);
    [[noreturn]] void giveUp(const std::string& what);
    void expectNothingMissing() const;

    std::string shotSuffix;
    bool launched = false;
};

template <class T>
void Found<T>::tap() const {
    player.tap(**this);
}

}  // namespace test
