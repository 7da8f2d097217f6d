// The game as it runs on the desktop: a real window, sound, clock and network. The stand-in is a program of its own.

#include <GLES3/gl3.h>

#include "Measuring.h"
#include "OpenWindow.h"
#include "Program.h"
#include "Scenes.h"
#include "ZindyKiv.h"
#include "logic/managers/app/LoginManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/WondersManager.h"
#include "platform/core/Random.h"
#include "platform/desktop/CurlTransport.h"
#include "platform/desktop/DesktopHost.h"
#include "support/ui/Player.h"
#include "ui/ViewController.h"
#include "ui/screens/CollectionScreen.h"

namespace bench {

using namespace test;

namespace {

// The veteran's save, the tour and the timed launches share this account, so that the game is
// measured with the planted progress.
constexpr auto ACCOUNT = "Ann Lee";
// The set-up comes nine frames after the first, and the login check two seconds after the configuration.
constexpr double FIXED_WAITS_MS = 9 * 1000.0 / 60 + 2000;

// Used by the tour and then by each launch, which therefore finds the player already signed in.
Path deviceFolder() {
    return testFolder() / "desktop";
}

Path serversFolder() {
    return StandIn::Options().folder;
}

Path settingsFile() {
    return serversFolder() / "settings.json";
}

// A player at level 40, who owns most members of forty families.
Json plantVeteran() {
    SavedGame save{.luck = 1e9, .level = 40, .caught = {{"3001", 20}, {"3002", 20}}, .tipsClosed = true};
    for (int family = 1001; family <= 1040; ++family) {
        // Five keys for each of the forty families, such as 1001a, make 200 entries of three
        // apiece.
        for (const auto* letter : {"", "a", "b", "c", "d"}) save.received[std::to_string(family) + letter] = 3;
    }
    // The save is planted by a world that is gone again at the end of this statement. The empty
    // answer is there because measure expects figures.
    GameWorld({.account = ACCOUNT, .samples = true}).plantSave(save.toJson());
    return {};
}

void runFor(Window& window, Millis time) {
    // This timer is what makes the run below return, so it has to be set first. The window is
    // captured by reference, which holds because run ends before the caller's window can go.
    loop().after(time, {unowned, [&window] { window.stop(); }});
    window.run(Stage::current());
}

Json emptyWindowMegabytes() {
    const auto window = openWindow();
    const EventLoop eventLoop({.clock = std::make_shared<SystemClock>()});
    window->makeStage()->draw(window->pixelWidth(), window->pixelHeight(),
                              {0, 0, Window::PORTRAIT_WIDTH, Window::PORTRAIT_HEIGHT});
    // Returns only when the drawing has been carried out, so the baseline is not read with work
    // still queued.
    glFinish();
    return residentMegabytes();
}

// Leads the running game through all of its screens.
class Tour {
public:
    explicit Tour(Window& window) : window(window) {}

    void signIn() {
        // A visit reads the current screen without checking for null, so the first screen has to
        // be there before the first visit.
        runUntil([] { return ViewController::getCurrentScreen() != nullptr; });
        visit(AppScreen::WELCOME_SCREEN, ViewController::displayWelcomeScreen);
        visit(AppScreen::LOGIN_SCREEN, ViewController::displayLoginScreen);
        LoginManager::loginWithFacebook();
        runUntil([] { return GameManager::initiated; });
        // Added to the frame signal rather than called once, so that a resume during the tour does
        // not outlast the frame.
        loop().exitFrame.add(WondersManager::pause);
    }

    void visitTheRest() {
        // Chosen here because the tour taps no collectible on its way to the details screen.
        CollectionScreen::selectedCollectible = GiftsManager::items.front();
        visit(AppScreen::HOME_SCREEN, ViewController::displayHomeScreen);
        visit(AppScreen::GIFTS_SCREEN, ViewController::displayGiftsScreen);
        visit(AppScreen::FRIENDS_SCREEN, ViewController::displayFriendsScreen);
        visit(AppScreen::MORE_PLAYERS_SCREEN, ViewController::displayFindMorePlayersScreen);
        visit(AppScreen::COLLECTION_SCREEN, ViewController::displayCollectionScreen);
        visit(AppScreen::COLLECTION_DETAILS_SCREEN, ViewController::displayCollectionDetailsScreen);
        visit(AppScreen::UPGRADES_SCREEN, [] { ViewController::displayUpgradesScreen(); });
        visit(AppScreen::HOME_SCREEN, ViewController::displayHomeScreen);
    }

private:
    // Runs the window for half a second before it first asks, then asks every 100 ms. A condition
    // that comes true after 0.65 s is thus seen at about 0.7 s. After a minute without success it
    // throws, which fails the scene instead of hanging it.
    void runUntil(const std::function<bool()>& condition) {
        const Millis deadline = loop().clock().elapsed() + 60s;
        for (runFor(window, 500ms); !condition(); runFor(window, 100ms)) {
            if (loop().clock().elapsed() > deadline) throw std::runtime_error("The tour is stuck");
        }
    }

    // Lets a transition under way finish before it asks for the next screen, then waits until that
    // screen is current and settled. With two waits of at least half a second and one second of
    // scrolling, a visit lasts two seconds or more.
    void visit(const std::string& screenId, void (*display)()) {
        runUntil([] { return !ViewController::transitionInProgress(); });
        display();
        runUntil([&] {
            return ViewController::getCurrentScreen()->screenId() == screenId &&
                   !ViewController::transitionInProgress();
        });
        scrollDown();
    }

    // Twenty turns of the wheel with 50 ms between them spread the scrolling over a second of real
    // frames, so that rows further down are drawn too.
    void scrollDown() {
        for (int turn = 0; turn < 20; ++turn) {
            Stage::current().touches().turnWheel({sW() / 2, sH() * 0.7}, -5);
            runFor(window, 50ms);
        }
    }

    Window& window;
};

// Leaves the player signed in on the device.
Json touredMegabytes() {
    // Throws if the settings do not parse, so the file has to be in place before the tour starts.
    const LaunchOptions options{.settings = std::get<Settings>(Settings::parse(files::read(settingsFile()).value())),
                                .account = ACCOUNT,
                                .width = Window::PORTRAIT_WIDTH,
                                .height = Window::PORTRAIT_HEIGHT,
                                .locale = "en-US"};
    // Sends the log to a file. The scene has a process of its own, so the benchmark's own stderr
    // is untouched.
    EXPECT_TRUE(std::freopen((testFolder() / "log").c_str(), "w", stderr));
    const DataFolder data(deviceFolder());
    const auto window = openWindow();
    // Declared after the window and before the stage, so that on leaving, the stage goes first,
    // then the loop, and the window last of the three.
    const EventLoop eventLoop({.clock = std::make_shared<SystemClock>(),
                               .transport = std::make_shared<CurlTransport>(options.settings),
                               .random = std::make_shared<Random>(1),
                               .host = std::make_shared<DesktopHost>(options, data, "1.0.0")});
    // A display takes each picture before the next is drawn. Offscreen, a busy machine would queue up dozens.
    loop().exitFrame.add(unowned, [] { glFinish(); });
    const auto stage = window->makeStage();
    stage->nativeLayer().add<ZindyKiv>();

    Tour tour(*window);
    tour.signIn();
    tour.visitTheRest();
    // Read while the stage and its last screen are still alive, so what they hold is counted.
    return residentMegabytes();
}

// Times a launch from the start of the program to its report of the home page, less the fixed
// waits of 150 + 2000 ms: a launch of 3000 ms counts as 850. Wall time is needed, since the work
// happens in another process. The game is killed only after the time is taken.
double launchOverheadMs() {
    const double start = wallMs();
    Program game("zindykiv", {"--data-dir", deviceFolder(), "--settings", settingsFile(), "--account", ACCOUNT,
                              "--size", "640x1136"});
    game.waitForLine(R"("pageName":"homepage")");
    return wallMs() - start - FIXED_WAITS_MS;
}

}  // namespace

Json launchAndFootprint() {
    // The order counts: the save is planted before the servers start, and the tour signs the
    // player in before the launches are timed.
    measure(plantVeteran);
    Program servers("zindykiv-standin", {"--data-dir", serversFolder()});
    servers.waitForLine("Serving");

    const double empty = measure(emptyWindowMegabytes);
    // The empty window and the tour run in separate processes, so neither figure includes memory
    // left by the other.
    const double toured = measure(touredMegabytes);
    std::vector<double> launches(5);
    // The launches run one after another, each game being ended before the next starts. The median
    // is the third smallest of the five.
    std::ranges::generate(launches, launchOverheadMs);
    return {{"launch_overhead_ms", median(launches)},
            {"launch_overhead_ms_best", std::ranges::min(launches)},
            {"memory_over_empty_mb", toured - empty},
            {"memory_of_empty_window_mb", empty}};
}

}  // namespace bench
