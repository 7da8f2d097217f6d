/*
 * Plays the real game on a test display, finding texts, pictures and views as a person would and
 * touching them. Taps wait until their target is in sight, uncovered and not sliding, then touch
 * its middle. All waiting goes through `pass`, which runs frames of growing length, and a wait in
 * vain ends in `giveUp` with a screenshot and the visible texts. Saves and the tutorial flag have
 * to be in place before the launch or login that reads them. When a player is destroyed, it
 * reports content that the game asked for and did not find.
 */
#include "support/ui/Player.h"

#include <cxxabi.h>

#include "ZindyKiv.h"
#include "logic/AppConstants.h"
#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/WondersManager.h"
#include "platform/core/Text.h"
#include "platform/desktop/AlertExtension.h"
#include "ui/ViewController.h"
#include "ui/controls/FacebookLoginButton.h"
#include "ui/screens/AppScreen.h"

namespace test {

namespace {

// How the game's log reports that it asked for something which was never made.
constexpr const char* MISSING_CONTENT[] = {"[Assets] Missing", "Textures must be initialized",
                                           "Couldn't get locale string", "[SfxManager] Unknown sound"};

// The environment variable counts as soon as it is set, whatever its value, so a whole run can be
// switched to French without changing a test.
bool isFrench(const Device& settings) {
    return settings.french || std::getenv("ZINDYKIV_FRENCH");
}

bool isTablet(const Device& settings) {
    return settings.tablet || std::getenv("ZINDYKIV_TABLET");
}

// Writes one count into a list of zeros, one place for each tier from 0 to `PHOENIXES_MAX`. If
// that were 2, a count of 3 at tier 1 would give "0,3,0". A tier outside the list throws.
std::string countAtTier(int count, int tier) {
    std::vector<std::string> counts(AppConstants::PHOENIXES_MAX + 1, "0");
    counts.at(tier) = std::to_string(count);
    return text::join(counts, ",");
}

Json botRecord(const SavedGame& save) {
    Json gifts = Json::array();
    for (const auto& [id, count] : save.received) {
        gifts.push_back({{"id", id}, {"sent", countAtTier(0, 0)}, {"received", countAtTier(count, save.phoenix)}});
    }
    return {{"fb_id", "1"}, {"firstName", "Zorod"}, {"lastName", ""}, {"gifts", gifts}};
}

Point middleOf(const DisplayObject& view) {
    // A text may fill only a part of its field, so the middle of the letters is taken rather than
    // that of the field.
    const auto* field = dynamic_cast<const TextField*>(&view);
    return field ? field->localToGlobal(field->textBounds().center()) : view.globalBounds().center();
}

// Only the middle has to be visible: inside the stage and inside the clip rectangle of each
// ancestor. Alphas multiply up the tree, so a view at 1 in a container at 0 is out of sight, while
// 0.5 within 0.5 gives 0.25 and still counts.
bool isInSight(const DisplayObject& view) {
    const Point middle = middleOf(view);
    double alpha = view.alpha();
    for (const Container* above = view.parent(); above; above = above->parent()) {
        if (above->clipRect() && !above->clipRect()->contains(above->globalToLocal(middle))) return false;
        alpha *= above->alpha();
    }
    return alpha > 0 && Rect{0, 0, sW(), sH()}.contains(middle);
}

// What a touch must land in to count as a touch on the view: its button, or else its screen, overlay or alert.
const DisplayObject& touchScopeOf(const DisplayObject& view) {
    const Container* parent = view.parent();
    const bool isLayer = !parent || !parent->parent() || dynamic_cast<const ViewController*>(parent);
    // The search climbs until it meets a button or a layer. A view without a parent is a layer, so
    // `parent` is not null when the climb goes on.
    return isLayer || dynamic_cast<const Button*>(&view) ? view : touchScopeOf(*parent);
}

bool isSliding() {
    const auto isRoot = [](const auto& child) { return dynamic_cast<ViewController*>(child.get()) != nullptr; };
    // A single view on an empty stage has no root `ViewController`, and then its transition state
    // is not asked for.
    return std::ranges::any_of(Stage::current().children(), isRoot) && ViewController::transitionInProgress();
}

}  // namespace

Json SavedGame::toJson() const {
    Json save = {{"levelInt", level},
                 {"progression", progression},
                 {"luck", luck},
                 {"prestige", phoenix},
                 {"inviteToRateShown", "true"}};
    if (!received.empty()) save["friends"] = Json::array({botRecord(*this)});
    // With nothing caught the loop does not run, and the save has no "wonders" key at all.
    for (const auto& [id, count] : caught)
        save["wonders"].push_back({{"id", id}, {"count", countAtTier(count, phoenix)}});
    if (tipsClosed) {
        save["tipsClosed"] = {"gift_gifts", "gift_challenges", "coll_gifts", "coll_challenges", "coll_wonders",
                              "upgrade_ff", "upgrade_al",      "upgrade_wp", "chat_btn"};
        save["helpPointerShown1"] = true;
    }
    // Comes last so that `extra` wins: a "friends" entry there replaces the bot's record instead
    // of joining it.
    save.update(extra);
    return save;
}

// The stage is 640 by 1136, or 768 by 1024 for a tablet. A French tablet gets the suffix
// "-fr-tablet", so its screenshots do not overwrite those of the other settings.
Player::Player(const Device& settings)
    : GameWorld({.account = settings.account,
                 .samples = settings.samples,
                 .runtime = {.startTime = ManualClock::DEFAULT_START + settings.later.count(), .seed = settings.seed}}),
      TestDisplay(*this, isTablet(settings) ? 768 : 640, isTablet(settings) ? 1024 : 1136),
      shotSuffix(std::string(isFrench(settings) ? "-fr" : "") + (isTablet(settings) ? "-tablet" : "")) {
    DeviceFacts& facts = device->facts;
    facts.manufacturer = settings.manufacturer;
    facts.screenWidth = truncateToInt(stage->width());
    facts.screenHeight = truncateToInt(stage->height());
    if (isTablet(settings)) facts.dpi = 132;
    if (isFrench(settings)) facts.locale = "fr-FR";
    device->recorder(extensionId::ALERT)
        .backWith(make<AlertExtension>(AlertFonts{Fonts::AVENIR_ROMAN, Fonts::AVENIR_HEAVY}, Assets::contentScale));
}

Player::~Player() {
    expectNothingMissing();
}

void Player::expectNothingMissing() const {
    // A set, so that a message logged on many frames is reported once.
    std::set<std::string> missing;
    for (const std::string& line : device->logLines) {
        const auto reports = [&](const char* sign) { return text::contains(line, sign); };
        if (std::ranges::any_of(MISSING_CONTENT, reports)) missing.insert(line);
    }
    for (const auto& playback : device->sounds.played) {
        // The sounds noted as played are compared with the content folder, which finds a wrong
        // file name even though the tests need no sound card.
        if (!files::exists(contentFolder() / playback.file)) missing.insert("No sound file " + playback.file);
    }
    // Adds failures instead of throwing, because this also runs in the destructor.
    for (const std::string& line : missing) ADD_FAILURE() << line;
}

void Player::launch() {
    launched = true;
    stage->nativeLayer().add<ZindyKiv>();
    // Nothing can be asked of the root view before its layers stand.
    waitUntil("the assets", [this] { return device->logged("Kiv Config Success"); });
}

void Player::launchToLogin() {
    const Folders& folders = device->folders();
    // The tutorial's mark is written to both folders before the launch, so that the game finds it
    // as it starts. `writeObject` is expected to answer false here.
    for (const Path& folder : {folders.storage, folders.cache}) {
        EXPECT_FALSE(files::writeObject(folder / "tutorialv3Complete.phase1", {{"done", true}}));
    }
    launch();
    // Eight long frames of 250 ms get through the opening quickly; the wait that follows then
    // looks for the screen itself.
    advance(2s, 250ms);
    waitUntil("the login screen", [] { return isOn(AppScreen::LOGIN_SCREEN); });
}

void Player::launchToHome() {
    launch();
    advance(2s, 250ms);
    waitForSession();
}

void Player::signIn() {
    if (!launched) launchToLogin();
    waitFor<FacebookLoginButton>().tap();
    waitForSession();
}

void Player::signInWith(const SavedGame& save) {
    // The save goes to the server first, so that the login finds it.
    plantSave(save.toJson());
    signIn();
}

void Player::waitForSession() {
    // Both are needed: the session may be ready while the home screen is still sliding in, and
    // `isOn` is false until the slide ends.
    waitUntil("the home screen", [] { return GameManager::initiated && isOn(AppScreen::HOME_SCREEN); });
}

void Player::loadAssets() {
    LocalizationManager::init();
    Assets::init();
    Assets::loadWelcomeAtlas();
    runFrames();
}

void Player::holdWonders() {
    WondersManager::pause();
    // Pausing again at the end of each frame keeps the wonders held even if the game resumes them
    // in between.
    loop().exitFrame.add(WondersManager::pause);
}

bool Player::pass(Millis limit, const std::function<bool()>& done) {
    for (Millis passed{0}; !done();) {
        if (passed >= limit) return false;
        // Frames have the ordinary length for the first 5 s, then 100 ms up to 30 s, then 1 s,
        // which keeps long waits cheap. A wait of 60 s thus takes some 250 frames in its second
        // stretch and about 30 in its last. The final frame is cut to what remains, so the limit
        // is never overrun. A condition that holds at the start costs no time.
        const Millis frame = std::min(limit - passed, passed < 5s ? FRAME : passed < 30s ? 100ms : 1s);
        advance(frame, frame);
        passed += frame;
    }
    return true;
}

void Player::wait(Millis time) {
    pass(time, [] { return false; });
}

void Player::waitUntil(const std::string& what, const std::function<bool()>& condition, Millis limit) {
    if (!pass(limit, condition)) giveUp(what);
}

// Never returns. The message lists every text in sight, so a failed wait shows where the game had
// got to.
void Player::giveUp(const std::string& what) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    TestDisplay::shot("failed-" + std::string(test ? test->name() : "bench"));
    std::vector<std::string> texts;
    for (const auto& field : visibleTexts("")) texts.push_back(field->plainText());
    throw std::runtime_error("Waited in vain for " + what + ". On screen: " + text::join(texts, " | "));
}

std::string Player::nameOf(const std::type_info& type) {
    // The demangled name is allocated with `malloc` and has to be released with `free`. It is null
    // when demangling fails, and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void Player::shot(const std::string& name) {
    TestDisplay::shot(name + shotSuffix);
}

// From the top down.
std::vector<Ptr<TextField>> Player::visibleTexts(const std::string& part) const {
    auto fields = findAll<TextField>();
    // Leaves out fields that are empty, lack the part or are out of sight. The comparison uses the
    // plain text, so markup within a text does not hinder a match.
    std::erase_if(fields, [&](const auto& field) {
        return field->text().empty() || !text::contains(field->plainText(), part) || !isInSight(*field);
    });
    std::ranges::reverse(fields);
    return fields;
}

bool Player::sees(const std::string& part) const {
    return !visibleTexts(part).empty();
}

Ptr<TextField> Player::waitForText(const std::string& part, Millis limit) {
    waitUntil(
        "the text \"" + part + "\"", [&] { return sees(part); }, limit);
    // No frame runs between the last check and this line, so the list still has the field that
    // ended the wait.
    return visibleTexts(part).front();
}

bool Player::canReach(const DisplayObject& view) {
    if (isSliding() || !view.showing()) return false;
    const DisplayObject* scope = &touchScopeOf(view);
    // The touch has to land in the view's scope, not on the view itself: for a label on a button,
    // a hit on the button's background will do. Something lying on top has other ancestors, so the
    // climb misses the scope and the view counts as covered.
    for (const DisplayObject* hit = objectAt(middleOf(view)); hit; hit = hit->parent()) {
        if (hit == scope) return true;
    }
    return false;
}

Ptr<TextField> Player::reachableText(const std::string& text) {
    auto fields = visibleTexts(text);
    // Exact matches move to the front and each group keeps its order from the top down. For
    // "Play", a field "Play" is tried before "Play again", which is still taken if no exact one
    // can be reached.
    std::ranges::stable_partition(fields, [&](const auto& field) { return field->plainText() == text; });
    const auto found = std::ranges::find_if(fields, [this](const auto& field) { return canReach(*field); });
    return found == fields.end() ? nullptr : *found;
}

void Player::tap(const std::string& text) {
    stage->validate();
    waitUntil("\"" + text + "\" to come within reach", [&] { return reachableText(text) != nullptr; });
    tap(middleOf(*reachableText(text)));
}

void Player::tap(const DisplayObject& view) {
    // The wait runs frames in which the game may drop the view, so a reference is held until the
    // tap is done.
    const auto keptAlive = shared(&view);
    stage->validate();
    waitUntil(nameOf(typeid(view)) + " to come within reach", [&] { return canReach(view); });
    tap(middleOf(view));
}

void Player::tapPicture(const std::string& name) {
    const auto texture = Assets::getTexture(name);
    Ptr<Image> target;
    stage->validate();
    waitUntil("the picture " + name + " to come within reach", [&] {
        for (const auto& image : findAll<Image>()) {
            // An unknown name gives no texture and so matches nothing, not even images without
            // one. Of several matches the last one found is kept.
            if (texture && image->texture() == texture && canReach(*image)) target = image;
        }
        return target != nullptr;
    });
    tap(middleOf(*target));
}

void Player::scroll(double distance) {
    constexpr int STEPS = 5;
    waitUntil("the end of the slide", [] { return !isSliding(); });
    // A positive distance drags the finger up from three quarters of the height. On a stage 1136
    // high, a scroll of 300 starts at 852 and goes up in five moves of 60 to 552. A negative one
    // starts higher, at 0.45, and drags down.
    const Point start{center().x, stage->height() * (distance > 0 ? 0.75 : 0.45)};
    press(start);
    for (int step = 1; step <= STEPS; ++step) moveTo(start - Point{0, distance * step / STEPS});
    // The finger rests for 300 ms before it lifts, so the drag does not end at speed.
    advance(300ms, 100ms);
    release(start - Point{0, distance});
}

void Player::scrollTo(const std::string& text) {
    constexpr int MAX_DRAGS = 100;
    // The text is looked for before each drag, so one already within reach causes no scrolling.
    // Drags go only one way, and after 100 of them the search gives up.
    for (int drags = 0; !reachableText(text); ++drags) {
        if (drags == MAX_DRAGS) giveUp("\"" + text + "\" to scroll into view");
        scroll(stage->height() / 3);
    }
}

bool Player::heard(const std::string& part) const {
    return std::ranges::any_of(device->sounds.played,
                               [&](const auto& sound) { return text::contains(sound.file, part); });
}

bool Player::isOn(const std::string& screenId) {
    // There may be no screen yet, and one that is still sliding in does not count.
    const auto screen = ViewController::getCurrentScreen();
    return screen && screen->screenId() == screenId && !ViewController::transitionInProgress();
}

}  // namespace test
