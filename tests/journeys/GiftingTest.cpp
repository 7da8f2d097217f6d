#include "logic/managers/app/LocalizationManager.h"
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "logic/managers/game/GameManager.h"
#include "logic/managers/game/GiftsManager.h"
#include "logic/managers/game/ProfileManager.h"
#include "logic/managers/game/SmartMatchManager.h"
#include "logic/models/ItemModel.h"
#include "platform/core/Text.h"
#include "platform/display/text/TextLayout.h"
#include "support/display/Extensions.h"
#include "support/ui/Journey.h"
#include "ui/ViewController.h"
#include "ui/animations/GiftSendingAnimation.h"
#include "ui/animations/LevelParticlesAnimation.h"
#include "ui/controls/Badge.h"
#include "ui/controls/BouncingArrow.h"
#include "ui/controls/CircledProfilePicture.h"
#include "ui/controls/Footer.h"
#include "ui/controls/PendingGiftView.h"
#include "ui/controls/SearchFriendsOverlay.h"
#include "ui/controls/TopButtons.h"
#include "ui/controls/WelcomeButton.h"
#include "ui/overlays/ChatButtonTipOverlay.h"
#include "ui/overlays/SmartMatchOverlay.h"
#include "ui/overlays/opening/GiftsOpeningOverlay.h"
#include "ui/popups/GrantFriendsListPopup.h"
#include "ui/popups/UnlockSmartMatchInvitePopup.h"
#include "ui/popups/UpgradesInvitePopup.h"
#include "ui/renderers/FriendListItemRenderer.h"
#include "ui/renderers/GiftListItemRenderer.h"
#include "ui/screens/FindMorePlayersScreen.h"
#include "ui/screens/FriendsScreen.h"
#include "ui/screens/GiftsScreen.h"
#include "ui/screens/HomeScreen.h"

namespace test {
namespace {

using testing::MatchesRegex;

// These ids also name whole families, which is why they can be compared with what giftsFor()
// returns. GHOST is a challenge and is found under the shop's other tab.
constexpr auto CLOVER = "1001";
constexpr auto HORSESHOE = "1002";
constexpr auto LADYBUG = "1003";
constexpr auto DUCK = "1004";
constexpr auto GHOST = "2001";

// Enough luck to buy what the tests choose, and tips already closed so that none covers the
// controls.
const SavedGame WELL_OFF{.luck = 1e6, .level = 9, .tipsClosed = true};

// Looked up at the time of the call, so a row can be tapped by the name the game itself gives the
// gift.
std::string nameOf(const std::string& giftId) {
    return GiftsManager::getGiftById(giftId)->name;
}

class Gifting : public Journey {
protected:
    using Journey::Journey;

    // Wonders are held back so that none covers the screens under test.
    void arriveWith(const SavedGame& save) {
        player.signInWith(save);
        player.holdWonders();
    }

    // Goes by the friends list, so the friend is already chosen when the shop opens and a tap on a
    // gift sends it.
    void openShopFor(const std::string& name) {
        player.tap(L("home_shop"));
        player.tap(name);
        awaitScreen<GiftsScreen>();
    }

    void openFindMorePlayers() {
        player.scrollTo(L("more_player_button"));
        player.tap(L("more_player_button"));
        awaitScreen<FindMorePlayersScreen>();
    }

    // The screen can be found from the start of its slide, but a tap made during the slide has no
    // effect. Waiting for the end lets the next tap count.
    template <class T>
    void awaitScreen() {
        player.waitFor<T>();
        player.waitUntil("the end of the slide", [] { return !ViewController::transitionInProgress(); });
    }

    // The first wait matters: without it, the second would pass at once if the animation had not
    // yet begun.
    void awaitSending() {
        player.waitFor<GiftSendingAnimation>();
        player.waitForNo<GiftSendingAnimation>();
    }

    // Throws where there is no such row, so a test stops with the id in its message instead of
    // following a null pointer.
    Ptr<GiftListItemRenderer> rowOf(const std::string& giftId) {
        for (const auto& row : player.findAll<GiftListItemRenderer>()) {
            if (row->data().as<GiftModel>()->id() == giftId) return row;
        }
        throw std::runtime_error("No row shows the gift " + giftId);
    }

    // The families of the gifts that wait for that player, in the order sent.
    std::vector<std::string> giftsFor(const StandIn::Account& other) {
        std::vector<std::string> kinds;
        for (const Json& request : player.servers.requestsOf(other.facebookId)) {
            // The request carries its data as text that is itself JSON, hence the second parse.
            const Json data = Json::parse(toText(member(request, "data")));
            // A variation is reported under its family's id, so the caller need not know which one
            // was sent.
            kinds.push_back(GiftsManager::getGiftById(toText(member(data, "giftId")))->kind_id());
        }
        return kinds;
    }

    // Whether a send was reported with that location and source.
    bool tracked(const std::string& location, const std::string& source) {
        return std::ranges::any_of(player.device->logLines, [&](const std::string& line) {
            // The quotes are part of the search, so "friend" is not found inside "friends". Both
            // values must stand in the same log line.
            return text::contains(line, '"' + location + '"') && text::contains(line, "\"source\":\"" + source + '"');
        });
    }

    void useUpMatchesFor(Millis time) {
        // The time of renewal is a wall-clock time in milliseconds: 5 h 7 min 30 s from now adds
        // 18,450,000.
        SmartMatchManager::smartMatchRenewalTimestamp = player.clock->wallTime() + time.count();
        SmartMatchManager::setRemainingSmartMatchCount(0);
    }

    // The daily limit's countdown when the matches renew in 5 h 7 min and some seconds, as the player's language
    // writes it.
    static std::string countdownPattern() {
        // The seconds are left open because the clock runs on before the text is read. Starting at
        // 30 of them leaves room before the 07 minutes would become 06. The pattern has to match
        // the whole text.
        return LocalizationManager::localeID() == "fr_FR" ? "Les prochaines dans\n05 h 07 min [0-9]{2} s"
                                                          : "New matches in\n05h 07m [0-9]{2}s";
    }

    using Kinds = std::vector<std::string>;
    // Created with the fixture, so he is among the friends before a test signs in.
    StandIn::Account bob = player.servers.account("Bob Martin");
};

class GiftingInFrench : public Gifting {
protected:
    GiftingInFrench() : Gifting({.french = true}) {}
};

TEST_F(Gifting, AGiftAndAChallengeGoToAFriendWhoWasChosenFirst) {
    arriveWith(WELL_OFF);
    player.tap(L("home_shop"));
    player.expectScreen<FriendsScreen>("friends");
    player.tap("Bob Martin");
    player.expectScreen<GiftsScreen>("gift-shop");
    // Read before the send, so that the points it brings can be told from those the save came
    // with.
    const double points = ProfileManager::xp();

    player.tap(nameOf(HORSESHOE));
    player.expectScreen<GiftSendingAnimation>("sending-card", 1300ms);
    player.expectScreen<LevelParticlesAnimation>("sending-points", 450ms);
    player.waitForNo<GiftSendingAnimation>();
    EXPECT_TRUE(player.heard("receive_giftpoints"));
    EXPECT_GT(ProfileManager::xp(), points);

    openShopFor("Bob Martin");
    player.tap(L("gift_shop_5"));
    player.expectScreen<GiftsScreen>("gift-shop-challenges", 100ms);
    player.tap(nameOf(GHOST));
    awaitSending();

    // Both sends wait at the servers, in the order they were made.
    EXPECT_EQ(giftsFor(bob), (Kinds{HORSESHOE, GHOST}));
    // The two tabs report different locations, but the source is the friend in both cases, as he
    // was chosen before the gift.
    EXPECT_TRUE(tracked("gift_shop_gifts", "friend"));
    EXPECT_TRUE(tracked("gift_shop_challenges", "friend"));
}

TEST_F(Gifting, AGiftAndAChallengeThatWereChosenFirstGoToTheFriendTapped) {
    player.servers.invitable("Ivy Stone");
    arriveWith(WELL_OFF);
    openFindMorePlayers();
    player.scrollTo(L("invite_footer_button"));
    player.tap(L("invite_footer_button"));
    player.expectScreen<FriendsScreen>("friends-gift-first");
    EXPECT_TRUE(player.sees("Ivy Stone")) << "It opens on the Facebook tab";
    // The shop has picked a gift by itself. Its family is noted now, before the send, to be
    // compared with what Bob receives.
    const std::string drawn = GiftsScreen::selectedGift->kind_id();
    // Leaves the Facebook tab for the one that lists Bob.
    player.tap(*player.find<TopButtons>()->getButtonByIndex(0));
    player.tap("Bob Martin");
    awaitSending();

    // No button leads to the shop without a friend.
    ViewController::displayGiftsScreen();
    player.tap(L("gift_shop_5"));
    player.tap(nameOf(GHOST));
    player.tap("Bob Martin");
    awaitSending();

    EXPECT_EQ(giftsFor(bob), (Kinds{drawn, GHOST}));
    // With the gift chosen first, the send is reported from the friends list and its source is the
    // gift.
    EXPECT_TRUE(tracked("friends_zindy_friends", "gift"));
}

TEST_F(Gifting, ANewPlayersGiftToTheBotIsShownAndAnswered) {
    arriveWith({.luck = 100});
    openShopFor("Zorod");
    player.expectScreen<GiftsScreen>("gift-shop-tip-arriving", 800ms);
    player.expectScreen<GiftsScreen>("gift-shop-first", 1s);
    EXPECT_TRUE(player.sees(L("tips_gifts_send_1")));
    // The tap must change nothing: the clover, a plain gift, is still listed afterwards.
    player.tap(L("gift_shop_5"));
    EXPECT_TRUE(player.sees(nameOf(CLOVER))) << "The challenges are locked";

    player.tapPicture("tips_close");
    player.expectScreen<GiftsScreen>("gift-shop-locks", 700ms);
    EXPECT_TRUE(rowOf(LADYBUG)->helpPointer());
    EXPECT_FALSE(rowOf(CLOVER)->helpPointer());
    player.tap(rowOf(DUCK)->globalBounds().center() - Point{0, byCs(70)});
    EXPECT_FALSE(GameManager::helpPointerShown) << "A gift above the player's level cannot be chosen";

    player.tap(nameOf(HORSESHOE));
    player.waitFor<LevelParticlesAnimation>();
    // The send has set the flag that the tap on the locked duck left alone.
    EXPECT_TRUE(GameManager::helpPointerShown);

    const auto horseshoe = GiftsManager::getGiftById(HORSESHOE);
    EXPECT_FALSE(horseshoe->anyVariationHasBeenOwnedAtLeastOnce());
    player.waitFor<PendingGiftView>(10min);
    player.wait(1min);  // The first gift to wait is one that the bot sends unasked.
    player.waitFor<PendingGiftView>().tap();
    player.waitFor<GiftsOpeningOverlay>();
    // The bot may answer with a variation of the horseshoe, so any member of the family will do.
    player.waitUntil("a horseshoe in return", [&] { return horseshoe->anyVariationHasBeenOwnedAtLeastOnce(); });
}

TEST_F(Gifting, AGiftThatIsTooDearIsNotSentByGoingBackToAFriend) {
    arriveWith({.luck = 50, .tipsClosed = true});
    openShopFor("Bob Martin");
    player.tap(nameOf(LADYBUG));
    player.expectScreen<UpgradesInvitePopup>("gift-too-dear");
    // The refused gift must not stay chosen. If it did, the next tap on a friend would send it, as
    // it does when the gift comes first.
    player.tapPicture("tips_close");
    player.waitForNo<UpgradesInvitePopup>();

    player.tapBack();
    player.tap("Bob Martin");
    awaitScreen<GiftsScreen>();
    EXPECT_EQ(giftsFor(bob), Kinds{});
}

TEST_F(Gifting, ADoubleTapOnAFriendBuysNoGift) {
    arriveWith(WELL_OFF);
    player.tap(L("home_shop"));
    player.tap("Bob Martin");
    // 150 ms falls inside the slide to the shop. The assertion below makes sure of it, since a tap
    // after the slide would be an ordinary purchase.
    player.wait(150ms);
    ASSERT_TRUE(ViewController::transitionInProgress());
    player.tap(rowOf(CLOVER)->globalBounds().center());
    // Long enough for a send to reach the servers if the tap had started one.
    player.wait(5s);
    EXPECT_EQ(giftsFor(bob), Kinds{});
}

TEST_F(Gifting, ScrollingTheShopSendsNothingAndTheFriendsPictureLeadsBack) {
    arriveWith(WELL_OFF);
    openShopFor("Zorod");
    const auto list = player.find<GiftsScreen>()->list();
    // The bot's own count serves as the measure here: it must be the same after the scrolling.
    const int sent = FriendBotsManager::zorodModel()->sent();
    EXPECT_TRUE(player.find<BouncingArrow>()) << "The bot has the player's level, whose group is far down";
    player.expectScreen<GiftsScreen>("gift-shop-arrow");

    // The picture is a shortcut to the recommended gifts at the top, where the arrow has no more
    // use.
    player.tap(*player.find<CircledProfilePicture>());
    player.expectScreen<GiftsScreen>("gift-shop-recommended", 1100ms);
    EXPECT_TRUE(player.sees(L("reco_for") + " Zorod"));
    EXPECT_FALSE(player.find<BouncingArrow>());

    player.scroll(-byCs(300));
    // A quick flick that starts and ends on the list, which must be taken for scrolling and not
    // for a tap on a row.
    player.drag(player.center(), player.center() + Point{0, -byCs(100)}, 100ms);
    player.wait(3s);
    EXPECT_EQ(FriendBotsManager::zorodModel()->sent(), sent);

    const double position = list->verticalScrollPosition();
    // At zero the comparison below would pass even if the list had lost its place.
    ASSERT_GT(position, 0);
    player.tapBack();
    player.tap("Zorod");
    awaitScreen<GiftsScreen>();
    EXPECT_EQ(list->verticalScrollPosition(), position);
}

TEST_F(Gifting, TheShopShowsWhatChangedWhileItWasAway) {
    arriveWith({.luck = 50, .tipsClosed = true});
    openShopFor("Bob Martin");
    EXPECT_TRUE(rowOf(LADYBUG)->isLockedByLuck());
    // Exactly the price: luck equal to the cost is enough to unlock the row, and the row follows
    // without the shop being opened again.
    ProfileManager::setLuck(GiftsManager::getGiftById(HORSESHOE)->costSender());
    EXPECT_FALSE(rowOf(HORSESHOE)->isLockedByLuck());

    GameManager::logout();
    player.useAccount("Cleo Dubois");
    player.wait(1s);
    // Another player with more luck and a higher level: locks drawn for the first one must not
    // remain.
    player.signInWith({.luck = 5000, .level = 4, .tipsClosed = true});
    openShopFor("Bob Martin");
    EXPECT_FALSE(rowOf(LADYBUG)->isLockedByLuck());
    EXPECT_FALSE(rowOf(DUCK)->isLockedByLevel());
    // At level 4 the text counts the points missing for level 5.
    EXPECT_TRUE(player.sees(ProfileManager::xpToNextLevel() + " " + L("gift_shop_3") + " 5"));
}

TEST_F(Gifting, TheListsWaitForASendAndAFailedOneIsReported) {
    arriveWith(WELL_OFF);
    // The dialog stays open until the test answers it, which keeps the send pending for as long as
    // needed.
    holdFacebookDialogs(*player.device);
    openShopFor("Bob Martin");
    const auto list = player.find<GiftsScreen>()->list();
    player.tap(nameOf(CLOVER));
    player.expectScreen<GiftSendingAnimation>("sending-waiting");
    // The list takes no touches while a send is pending, so a second gift cannot be started.
    EXPECT_FALSE(list->touchable());

    answerFacebookDialog(*player.device, {{"error", "refused"}});
    player.waitForText(L("gift_sent_notif_3"));
    player.waitForNo<GiftSendingAnimation>(1s);
    player.shot("sending-failed");
    EXPECT_TRUE(list->touchable());
    // The refused gift is not counted for Bob either.
    EXPECT_EQ(player.friendOf(bob)->sent(), 0);
}

TEST_F(Gifting, AFailedSendIsReportedOnWhicheverScreenThePlayerIsByThen) {
    arriveWith(WELL_OFF);
    holdFacebookDialogs(*player.device);
    openShopFor("Bob Martin");
    player.tap(nameOf(CLOVER));
    // Leaves the shop with the send still pending, so the answer arrives on another screen.
    player.tap(L("home_shop"));
    awaitScreen<FriendsScreen>();

    answerFacebookDialog(*player.device, {{"error", "refused"}});
    player.waitForText(L("gift_sent_notif_3"));
}

TEST_F(Gifting, ARareGiftTravelsWithItsStar) {
    arriveWith(WELL_OFF);
    const auto rare = GiftsManager::getGiftById("1001e");
    // The signals are dispatched by hand, which plays the animation for a chosen variation without
    // a purchase.
    GiftsManager::sendGiftStart.dispatch(rare, player.friendOf(bob));
    GiftsManager::sendGiftSuccess.dispatch(rare, player.friendOf(bob));
    player.expectScreen<GiftSendingAnimation>("sending-star", 1200ms);
    const auto isStar = [](const Ptr<Image>& image) { return image->texture() == Assets::getTexture("star3"); };
    EXPECT_EQ(std::ranges::count_if(player.findAll<Image>(), isStar), 1);
}

TEST_F(Gifting, AnOutcomeThatComesBeforeTheAnimationShowsRemovesIt) {
    arriveWith(WELL_OFF);
    const auto gift = GiftsManager::getGiftById(CLOVER);
    // This container is never put on the stage, so the animation gets its outcome before it has
    // been shown. It must still remove itself from its parent.
    const auto offStage = make<Container>();

    offStage->add<GiftSendingAnimation>(gift, player.friendOf(bob));
    GiftsManager::sendGiftSuccess.dispatch(gift, player.friendOf(bob));
    EXPECT_EQ(offStage->numChildren(), 0);

    offStage->add<GiftSendingAnimation>(gift, player.friendOf(bob));
    GiftsManager::sendGiftFail.dispatch();
    EXPECT_EQ(offStage->numChildren(), 0);
    // A failure is announced even though its animation was never seen.
    player.waitForText(L("gift_sent_notif_3"));
}

TEST_F(Gifting, AFriendIsFoundBySearch) {
    // 21 names, from "Alex Smith" to "Ulex Smith", make the Facebook list long enough to offer the
    // search. The std::string is needed: a char added to a bare literal would move the pointer.
    for (char initial = 'A'; initial <= 'U'; ++initial) player.servers.invitable(initial + std::string("lex Smith"));
    arriveWith(WELL_OFF);
    player.tap(L("home_shop"));
    awaitScreen<FriendsScreen>();
    EXPECT_FALSE(player.sees(L("my_friends_10"))) << "A short list has no search";
    player.tap("Facebook");
    player.expectScreen<FriendsScreen>("friends-facebook");

    player.tap(L("my_friends_10"));
    player.expectScreen<SearchFriendsOverlay>("search-empty");
    // Matches nobody. Cancelling must drop this text, or the next opening would start with it.
    player.type("zzz");
    player.tap(L("button_cancel"));
    EXPECT_FALSE(player.find<SearchFriendsOverlay>());

    player.tap(L("my_friends_10"));
    player.tap(player.center());
    EXPECT_FALSE(player.find<SearchFriendsOverlay>()) << "It opens empty, and a tap on the veil closes it";

    player.tap(L("my_friends_10"));
    // Mixed case and the middle of a word: "ARt" finds "Bob Martin".
    player.type("ARt");
    player.expectScreen<SearchFriendsOverlay>("search");
    player.tap("Bob Martin");
    awaitScreen<GiftsScreen>();
    EXPECT_EQ(HomeScreen::selectedFriend, player.friendOf(bob));

    player.tapBack();
    awaitScreen<FriendsScreen>();
    // Going back from the shop leads to the list itself and not to the search that was left.
    EXPECT_FALSE(player.find<SearchFriendsOverlay>());
}

// A name of ten thousand characters: nothing between Facebook and the screen caps it.
std::string endless(const std::string& name) {
    // Whole copies are added until the limit is reached: "Maximilian" has 10 letters and is
    // repeated 1000 times. The name must not be empty, or the length would never grow.
    std::string repeated;
    while (text::length(repeated) < 10000) repeated += name;
    return repeated;
}

TEST_F(Gifting, FriendsWithEndlessNamesShowAtHomeInTheShopAndInTheSearch) {
    const std::string zoe = endless("Zoë");
    const auto endlessFriend = player.servers.account(zoe + " Ray");
    player.servers.invitable(endless("Maximilian") + " Stone");
    // 20 names and the endless one make 21, as many as in the plain search test, so the search is
    // offered here too.
    for (char initial = 'A'; initial <= 'T'; ++initial) player.servers.invitable(initial + std::string("lex Smith"));
    // The tally runs on across tests, so the cost is taken as the difference from this copy.
    const TextLayout::Tally before = TextLayout::tally();

    arriveWith(WELL_OFF);
    player.expectScreen<HomeScreen>("home-endless-name");
    const std::string shown = player.waitForText("ZoëZoë")->text();
    // The last three characters shown are the dots. Whatever comes before them must be the true
    // start of the name: 20 characters shown would be 17 of the name and "...".
    EXPECT_EQ(shown, text::substring(zoe, 0, text::length(shown) - 3) + "...");

    player.tap(shown);
    player.expectScreen<GiftsScreen>("gift-shop-endless-name");
    EXPECT_EQ(HomeScreen::selectedFriend, player.friendOf(endlessFriend));
    EXPECT_TRUE(player.sees(L("reco_for") + " ZoëZoë")) << "Cut, it stays on the screen";
    player.tapBack();

    player.tap(L("home_shop"));
    awaitScreen<FriendsScreen>();
    player.tap("Facebook");
    player.tap(L("my_friends_10"));
    // Lower case, accent included, must find the capitalised name.
    player.type("zoëzoë");
    player.expectScreen<SearchFriendsOverlay>("search-endless-name");
    EXPECT_TRUE(player.sees("ZoëZoë"));
    const auto rows = player.findAll<FriendListItemRenderer>();
    // Finding the row is not enough: its centre must lie within the screen, which a row stretched
    // by such a name could fail. The keyword template is needed because the type of row is
    // deduced.
    EXPECT_TRUE(std::ranges::any_of(rows, [&](const auto& row) {
        return row->data().template as<FriendModel>() == player.friendOf(endlessFriend) &&
               Rect{0, 0, sW(), sH()}.contains(row->globalBounds().center());
    }));

    // Each place lays out a few times what shows of such a name; fitting it one character at a time would have laid
    // out tens of millions.
    EXPECT_LT(TextLayout::tally().characters - before.characters, 100'000);
}

TEST_F(Gifting, TheFacebookTabAsksOnceForAMissingPermissionAtEachShowing) {
    arriveWith(WELL_OFF);
    for (int showing = 0; showing < 2; ++showing) {
        // Both flags are set again in each round, so the second showing does not depend on what
        // the first left behind.
        FriendsManager::FRIENDS_LIST_GRANTED = false;
        FriendsScreen::forceDisplayFacebookTab = true;
        player.tap(L("home_shop"));
        // Exactly one: two popups on top of each other would look the same to a plain search.
        EXPECT_EQ(player.findAll<GrantFriendsListPopup>().size(), 1U);
        player.tapPicture("tips_close");
        player.waitForNo<GrantFriendsListPopup>();
        player.tapBack();
    }
}

TEST_F(Gifting, ASuggestedFriendIsInvitedWithAGift) {
    for (const char* name : {"Ivy Stone", "Jon Reed", "Maximilienne Roy"}) player.servers.invitable(name);
    arriveWith({.tipsClosed = true});
    openFindMorePlayers();
    player.expectScreen<FindMorePlayersScreen>("find-more-players");
    player.scroll(400);
    player.expectScreen<FindMorePlayersScreen>("find-more-players-scrolled");

    player.tap(*player.findAll<CircledProfilePicture>().front());
    player.waitFor<LevelParticlesAnimation>();
    // One tap invites one of the three and leaves the others as they were.
    EXPECT_EQ(std::ranges::count_if(FriendsManager::allFriends, &FriendModel::isInvitedFriend), 1);
}

TEST_F(Gifting, AStrangerIsMetBySmartMatchAndGetsOneGift) {
    const auto stranger = player.servers.stranger("Sam Rivers");
    arriveWith(WELL_OFF);
    player.tap(L("home_shop"));
    player.tap(L("smart_match_button"));
    player.expectScreen<SmartMatchOverlay>("smart-match-searching", 700ms);
    const auto send = player.expectScreen<WelcomeButton>("smart-match-found", 1s);
    EXPECT_TRUE(player.sees("Sam Rivers"));
    // A day's five matches less the one just made.
    const auto showsFour = [](const Ptr<Badge>& badge) { return badge->value() == 4; };
    EXPECT_TRUE(std::ranges::any_of(player.findAll<Badge>(), showsFour)) << "The button beneath counts the match";

    // The point is kept because the first tap may take the button away; the second then falls on
    // the same spot.
    const Point button = send->globalBounds().center();
    player.tap(button);
    player.tap(button);
    awaitSending();
    EXPECT_FALSE(player.find<SmartMatchOverlay>());
    EXPECT_EQ(giftsFor(stranger), Kinds{CLOVER});
    // The second tap must not even reach the sending code, which would have logged that a send was
    // under way.
    EXPECT_FALSE(player.device->logged("send in progress"));
}

TEST_F(Gifting, ASmartMatchThatOutlastsALogoutSendsNothing) {
    const auto stranger = player.servers.stranger("Sam Rivers");
    arriveWith(WELL_OFF);
    player.tap(L("home_shop"));
    player.tap(L("smart_match_button"));
    // This handle is kept across the logout, so that the button can still be pressed when its
    // session is over.
    const auto send = player.waitFor<WelcomeButton>();
    GameManager::logout();
    player.wait(2s);

    send.tap();
    // The late tap must not bring a signed-out player back to the home screen, nor send anything
    // to the stranger.
    EXPECT_FALSE(player.find<HomeScreen>());
    player.waitForNo<SmartMatchOverlay>();
    EXPECT_EQ(giftsFor(stranger), Kinds{});
}

TEST_F(Gifting, TheDailyLimitCountsDownAndOffersThreeWaysOut) {
    arriveWith(WELL_OFF);
    openFindMorePlayers();

    useUpMatchesFor(5h + 7min + 30s);
    player.tap(L("smart_match_button"));
    player.expectScreen<UnlockSmartMatchInvitePopup>("smart-match-limit");
    EXPECT_THAT(player.waitForText(L("smart_match_limit2"))->text(), MatchesRegex(countdownPattern()));
    // Closing the popup leaves the limit in force, so the next tap on the button brings it up
    // again.
    player.tapPicture("tips_close");
    player.waitForNo<UnlockSmartMatchInvitePopup>();

    player.tap(L("smart_match_button"));
    // First way out: the button restores the five matches and starts a search at once.
    player.tap(L("smart_match_limit_btn"));
    player.waitFor<SmartMatchOverlay>();
    EXPECT_EQ(SmartMatchManager::remainingSmartMatchCount(), 5);
    // No stranger exists in this test, so the search fails and its overlay closes.
    player.waitForText(L("alert_error_smart_match_failed"));
    player.waitForNo<SmartMatchOverlay>();

    // Second way out: the countdown reaches zero with the popup open, which closes by itself and
    // restores the five matches.
    useUpMatchesFor(3s);
    player.tap(L("smart_match_button"));
    player.waitFor<UnlockSmartMatchInvitePopup>();
    player.waitForNo<UnlockSmartMatchInvitePopup>();
    EXPECT_EQ(SmartMatchManager::remainingSmartMatchCount(), 5);

    useUpMatchesFor(1h);
    player.tap(L("smart_match_button"));
    // Third way out: to the friends, with the matches still used up.
    player.tap(L("smart_match_limit3"));
    awaitScreen<FriendsScreen>();
    EXPECT_FALSE(player.sees("Zorod")) << "It opens on the Facebook tab";
}

TEST_F(GiftingInFrench, TheDailyLimitCountsDownInFrench) {
    arriveWith(WELL_OFF);
    useUpMatchesFor(5h + 7min + 30s);
    // Asked for directly, the overlay gives way to the limit's popup when no match remains.
    ViewController::displaySmartMatchOverlay();
    player.expectScreen<UnlockSmartMatchInvitePopup>("smart-match-limit");
    EXPECT_THAT(player.waitForText("Les prochaines dans")->text(), MatchesRegex(countdownPattern()));
}

TEST_F(Gifting, TheChatButtonIsPointedOutOnceAfterFiveGiftsEachWay) {
    // Five gifts sent and five received, the exchange at which the chat button is first pointed
    // out.
    const Json oldFriend = GameWorld::friendRecord(bob.facebookId, "Bob Martin", CLOVER, "5", "5");
    // Only the gift tip is marked as closed. Closing all of them, as WELL_OFF does, would also
    // keep the chat tip away.
    arriveWith({.extra = {{"friends", Json::array({oldFriend})}, {"tipsClosed", Json::array({"gift_gifts"})}}});
    openShopFor("Bob Martin");
    player.expectScreen<ChatButtonTipOverlay>("chat-tip", 1500ms);
    EXPECT_FALSE(ViewController::footer()->visible());

    player.tapPicture("header_chat");
    // The footer was hidden for the tip and must return once the button has been used.
    EXPECT_TRUE(ViewController::footer()->visible());
    player.tapBack();
    player.tap("Bob Martin");
    awaitScreen<GiftsScreen>();
    EXPECT_FALSE(player.find<ChatButtonTipOverlay>());

    player.tapPicture("header_chat");
    // Both taps opened a conversation, the one on the tip included. Asserted first, because back()
    // needs a list that is not empty.
    ASSERT_EQ(player.device->openedUrls.size(), 2U);
    EXPECT_TRUE(player.device->openedUrls.back().ends_with("/messages/" + bob.facebookId));
}

}  // namespace
}  // namespace test
