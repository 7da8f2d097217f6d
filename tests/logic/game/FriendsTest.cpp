/*
 * Checks how the list of friends is put together from saved records, Facebook's lists and the
 * game's server, and how it is sorted, grouped and saved. It also covers matching with strangers,
 * which is limited in number, and a start without a connection. Tests prepare the answers first,
 * then start or refresh, and look friends up by id. The recurring rule is that a history of gifts
 * stays with its own person, even when ids change or names coincide.
 */
#include "Rules.h"
#include "logic/managers/app/StorageManager.h"
#include "logic/utils/FriendsSort.h"
#include "platform/core/Text.h"
#include "support/kivsdk/Outcome.h"

namespace test {

namespace {

class Friends : public GameTest {
protected:
    // Facebook's list of the friends who play, as (id, first name, last name).
    void facebookLists(const std::vector<std::array<std::string, 3>>& people) {
        // A later call replaces the list, which is how a test lets Facebook's answer change before
        // a refresh.
        Json records = Json::array();
        for (const auto& [id, firstName, lastName] : people)
            records.push_back(FriendModel::playerRecord(id, firstName, lastName));
        network->script("/me/friends", stringify({{"data", records}}));
    }
    void refresh() {
        // The answer arrives later, so the clock has to move before the list can be looked at.
        FriendsManager::getFacebookFriends();
        advance(1s);
    }
    static Ptr<FriendModel> byId(const std::string& id) { return FriendsManager::getFriendByFacebookId(id); }
    // The stranger found, or null.
    Ptr<FriendModel> match() {
        const Outcome outcome(SmartMatchManager::getSmartMatch());
        // A search that finds nobody still succeeds, with null. The outcome must have settled
        // before its value is read.
        waitUntil("the match", [&] { return !outcome.pending(); });
        return outcome.value();
    }

    // "A: Alex Anna; B: Bob; "
    static std::string outline(const std::vector<FriendGroup>& groups) {
        std::string shown;
        for (const auto& [header, children] : groups) {
            // A dash stands for a group without a header.
            shown += header.value_or("-") + ":";
            for (const auto& person : children) shown += " " + person->firstname;
            shown += "; ";
        }
        return shown;
    }
};

TEST_F(Friends, EachSavedRecordFindsItsOwnFriendAmongNamesakes) {
    facebookLists({{"11", "Sam", "Fox"},
                   {"12", "Sam", "Fox"},
                   {"13", "Sam", "Foxley"},
                   {"14", "Eve Marie", "Day"},
                   {"15", "Max", "Oak"}});
    // An invitation's token is no lasting id, so this record can find its friend by name alone. It
    // holds the first two words of "Eve Marie Day".
    Json invited = friendRecord("an-old-invitation-token-of-more-than-thirty-letters", "Eve Marie", CLOVER, "4");
    invited["isInvitable"] = true;
    // Shares the name of friend 15 but was met through matching, so it must stay a person of its
    // own and leave 15 without gifts.
    Json stranger = friendRecord("98", "Max Oak", CLOVER, "5");
    stranger["isSmartMatchFriend"] = true;
    // The order is chosen to mislead: 99, whom Facebook doesn't list, comes before the other
    // records named Sam Fox, and 12 before 11. Taking namesakes in turn would hand out the wrong
    // histories, so ids have to be compared first.
    const Json records = {friendRecord("99", "Sam Fox", CLOVER, "9"),
                          friendRecord("13", "Sam Foxley", CLOVER, "3"),
                          friendRecord("12", "Sam Fox", CLOVER, "2"),
                          friendRecord("11", "Sam Fox", CLOVER, "1"),
                          invited,
                          stranger};
    startWith({{"friends", records}});

    for (const auto& [id, received] :
         {std::pair{"11", 1}, {"12", 2}, {"13", 3}, {"14", 4}, {"15", 0}, {"98", 5}, {"99", 9}}) {
        ASSERT_NE(byId(id), nullptr) << id;
        EXPECT_EQ(byId(id)->received(), received) << id;
    }
    // Friend 15 has exchanged no gifts and adds no record.
    EXPECT_THAT(saveNow()["friends"], SizeIs(records.size() + 1)) << "and the bot";
}

TEST_F(Friends, ANewFriendReplacesOnlyAnInvitedNamesakeAndKeepsTheHistory) {
    const std::string invitation = servers.invitable("Cleo Marsh");
    facebookLists({{"11", "Sam", "Fox"}});
    startWith({{"friends", {friendRecord("77", "Old Friend", CLOVER, "3")}}});
    // Gives the invited friend a history, which has to move to the player's new id below.
    ASSERT_TRUE(send(CLOVER, byId(invitation)));
    const auto firstSam = byId("11");

    // The new Sam Fox is listed before the known one, so a search by name would reach the wrong
    // record first.
    facebookLists({{"12", "Sam", "Fox"}, {"11", "Sam", "Fox"}, {"21", "Cleo", "Marsh"}, {"22", "Old", "Friend"}});
    refresh();
    // Compares pointers: the known friend stays the same object, so whoever holds it keeps a valid
    // one.
    EXPECT_EQ(byId("11"), firstSam);
    EXPECT_EQ(byId(invitation), nullptr);
    EXPECT_EQ(byId("21")->sent(), 1);
    // Friend 77 was a player and not an invitation, so the namesake 22 neither replaces them nor
    // takes over their three gifts.
    ASSERT_NE(byId("77"), nullptr);
    EXPECT_EQ(byId("22")->received(), 0);
}

TEST_F(Friends, ARecordWithoutNameOrIdTakesNobodysPlaceNorHistory) {
    const std::string invitation = servers.invitable("Cleo Marsh");
    facebookLists({{"11", "Sam", "Fox"}});
    startWith({{"friends", Json::array()}});
    ASSERT_TRUE(send(CLOVER, byId(invitation)));

    // One proper record among an empty one and one whose first name is null. If a missing name
    // counted as a match, such a record could replace the invited friend and take the gift's
    // history along.
    const Json misshapen = {FriendModel::playerRecord("11", "Sam", "Fox"),
                            Json::object(),
                            {{"id", "12"}, {"first_name", nullptr}, {"installed", true}}};
    network->script("/me/friends", stringify({{"data", misshapen}}));
    refresh();
    ASSERT_NE(byId(invitation), nullptr);
    EXPECT_EQ(byId(invitation)->sent(), 1);
    EXPECT_EQ(byId(""), nullptr);
    const Json saved = saveNow()["friends"];
    EXPECT_TRUE(std::ranges::any_of(saved, [&](const Json& record) { return record["fb_id"] == invitation; }))
        << "the friend's history is saved";
}

TEST_F(Friends, ANameWithBadTextLetsTheStartGoOn) {
    const auto bob = servers.account("Bob Ray");
    const auto eve = servers.account("Eve Day");
    // As a server written in JavaScript writes a lone surrogate, and one that passes bytes on unchecked.
    network->inject("/me/friends", {.corrupt = [](const std::string& body) {
                        // The raw string keeps the backslash, so the JSON holds an escape for half
                        // a surrogate pair. The other text holds a real byte C3, which begins a
                        // character of two bytes that the y doesn't complete.
                        return platform::text::replaceAll(platform::text::replaceAll(body, "\"Bob\"", R"("B\ud800b")"),
                                                          "\"Day\"", "\"D\xC3y\"");
                    }});
    start();
    // Each broken character becomes one U+FFFD, and the letters around it survive.
    EXPECT_EQ(friendOf(bob)->firstname, "B\uFFFDb");
    EXPECT_EQ(friendOf(eve)->lastname, "D\uFFFDy");
}

TEST_F(Friends, TheGiftsOfAFriendWhoStoppedPlayingStayAndPay) {
    // Facebook now lists the friend as invitable, under a token that changes.
    const auto listUnderToken = [this](char letter) {
        const Json invitable = {{"id", std::string(40, letter)}, {"name", "Old Friend"}};
        network->script("/me/invitable_friends", stringify({{"data", Json::array({invitable})}}));
    };
    listUnderToken('a');
    startWith({{"friends", {friendRecord("77", "Old Friend", CLOVER, "3")}}});
    for (const char letter : {'b', 'c', 'd'}) {
        // Four gifts at 5 each. A lost history would lower the sum and one counted under both ids
        // would raise it. The check comes first in the loop, so it sees the tokens a, b and c in
        // turn.
        EXPECT_EQ(ProfileManager::lps(), 4 * 5) << "three, and the bot's; before " << letter;
        saveNow();
        // Without this the next start could take the stored list with the old token instead of
        // asking for the new one.
        StorageManager::storeObject("facebook_invitable_friends_v2", nullptr);
        listUnderToken(letter);
        switchTo("Ann Lee");
    }
}

TEST_F(Friends, ListsAreGroupedForTheScreens) {
    servers.account("Bob Ray");
    servers.account("Émile Roux");
    Json invitable = Json::array();
    // Bob Ray also has an account and so belongs to the players; he must not be offered for an
    // invitation as well.
    for (const auto* name :
         {"Ka", "Kb", "Kc", "Kd", "Ke", "Kf", "Kg", "Kh", "Ki", "Kj", "Zoe Ann Day", "Alex Z", "Anna B", "Bob Ray"}) {
        invitable.push_back({{"id", std::string("token ") + name}, {"name", name}});
    }
    network->script("/me/invitable_friends", stringify({{"data", invitable}}));
    start();
    EXPECT_TRUE(FriendsManager::FRIENDS_LIST_GRANTED);
    EXPECT_EQ(outline(FriendsSort::getZindyFriends()), "-: Bob Zorod Émile; ");
    // The first ten stay together in Facebook's order under the invitation's header. The rest are
    // sorted into groups by first letter.
    EXPECT_EQ(outline(FriendsSort::getNonZindyFriends()),
              L("invite_facebook_list") + ": Ka Kb Kc Kd Ke Kf Kg Kh Ki Kj; A: Alex Anna; Z: Zoe; ");
    EXPECT_EQ(FriendsSort::getAllFriends().back().header, "É");
    // For an invitable friend the name comes as one text, and its second word is taken as the last
    // name.
    EXPECT_EQ(byId("token Zoe Ann Day")->lastname, "Ann");
}

TEST_F(Friends, FirstNamesAreOrderedAsUtf16Text) {
    // In UTF-16, though not in UTF-8, a character above U+FFFF comes before U+E000 to U+FFFF.
    const std::vector<std::pair<std::string, std::string>> sorted = {
        {"1", "Ab"},    {"2", "Ada"},  {"3", "Ada"},          {"4", "Bob"},   {"5", "bob"},     {"6", "Émile"},
        {"7", "Ωmega"}, {"8", "中文"}, {"9", "\U0001D49Cna"}, {"10", "😀Joy"}, {"11", "\uE000"}, {"12", "Ｚed"},
    };
    FriendList friends;
    // The ids are the expected positions, added out of order. The two named Ada go in as 2 and
    // then 3 and must stay so, which requires a stable sort.
    for (const auto index : {12, 10, 6, 2, 11, 4, 9, 3, 8, 1, 7, 5}) {
        const auto& [id, name] = sorted.at(index - 1);
        friends.push_back(make<FriendModel>(FriendModel::playerRecord(id, name, "Lee")));
    }
    // Character 9 is stored as D835 DC9C and 10 as D83D DE00. Both first units are below E000, so
    // these names come before 11 and 12, though their code points are higher.
    FriendsSort::sortByFirstName(friends);
    for (size_t index = 0; index < sorted.size(); ++index) {
        EXPECT_EQ(friends.at(index)->fb_id, sorted[index].first) << sorted[index].second;
    }

    // Below U+D800 the two orders agree, so no list of such names moves.
    std::erase_if(friends,
                  [](const auto& person) { return platform::text::decode(person->firstname).at(0) >= 0xD800; });
    FriendList byBytes = friends;
    // Both lists are reversed, so that sorting has work to do and the two named Ada now start as 3
    // before 2.
    std::ranges::reverse(friends);
    std::ranges::reverse(byBytes);
    FriendsSort::sortByFirstName(friends);
    // Comparing strings compares their UTF-8 bytes. The lists hold pointers, so the check below
    // also covers the order of equal names.
    std::ranges::stable_sort(byBytes, {}, &FriendModel::firstname);
    EXPECT_EQ(friends, byBytes);

    servers.account("Ｚed Fox");
    servers.account("😀Joy Day");
    servers.account("Bob Ray");
    start();
    EXPECT_EQ(outline(FriendsSort::getZindyFriends()), "-: Bob Zorod 😀Joy Ｚed; ");
    // A group's header is a whole character, even one that takes two UTF-16 units.
    EXPECT_EQ(outline(FriendsSort::getAllFriends()), "B: Bob; Z: Zorod; 😀: 😀Joy; Ｚ: Ｚed; ");
}

TEST_F(Friends, AFriendsLevelFollowsTheServerEveryMinute) {
    const auto bob = servers.account("Bob Ray");
    servers.plantSave(bob, {{"levelInt", 7}, {"prestige", 2}});
    start();
    EXPECT_EQ(friendOf(bob)->levelInt(), 7);
    servers.plantSave(bob, {{"levelInt", 8}, {"prestige", 1}});
    // One second more than the minute, so that a refresh falls within it.
    advance(61s, 100ms);
    EXPECT_EQ(friendOf(bob)->levelInt(), 8);
    EXPECT_EQ(friendOf(bob)->phoenix(), 2) << "a tier never falls";
}

TEST_F(Friends, ASavedStrangerWhoNoLongerExistsIsHidden) {
    const auto stranger = servers.stranger("Kim Far");
    Json records = {friendRecord(stranger.facebookId, "Kim Far", CLOVER, "1"),
                    friendRecord("404", "Gone Away", CLOVER, "1")};
    // The flag marks both as met through matching. The server has an account for the first and
    // none for 404.
    for (Json& record : records) record["isSmartMatchFriend"] = true;
    startWith({{"friends", records}});
    EXPECT_FALSE(friendOf(stranger)->hidden());
    EXPECT_EQ(friendOf(stranger)->kiv_id, stranger.userId);
    EXPECT_TRUE(byId("404")->hidden());
}

TEST_F(Friends, SmartMatchAllowsFiveInTwelveHours) {
    // One more than the limit, so that the refusal at the end is not for want of strangers.
    for (const auto* name : {"Al Far", "Bo Far", "Cy Far", "Di Far", "Ed Far", "Flo Far"}) servers.stranger(name);
    start();
    const auto first = match();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(send(CLOVER, first));
    EXPECT_EQ(parseJson(toText(servers.requestsOf(first->fb_id).at(0)["data"])).value()["senderKivId"], me.userId);

    // Three answers that bring no new friend: somebody already known, a match without details, and
    // an error. They give null and use up no attempt, as the count of 4 below shows.
    const Json known = {{"matchUserId", "u"}, {"update", {{"user", {{"u", {{"facebookId", first->fb_id}}}}}}}};
    for (const Json& answer : {known, Json{{"matchUserId", "u"}}, Json{{"error", "SERVER_ERROR"}}}) {
        network->script("/matching/find", stringify(answer));
        EXPECT_EQ(match(), nullptr) << answer;
    }
    // Removes the scripted answers, so that the servers find strangers again.
    network->heal();
    for (int left = 4; left > 0; --left) {
        EXPECT_EQ(SmartMatchManager::remainingSmartMatchCount(), left);
        EXPECT_NE(match(), nullptr);
    }
    EXPECT_FALSE(SmartMatchManager::isAllowed());

    // Leaves exactly 1 h 5 min 9 s until the renewal.
    goAwayFor(Millis(SmartMatchManager::smartMatchRenewalTimestamp - DateTimeUtils::getNowUTCMilliseconds()) -
              (1h + 5min + 9s));
    const auto [hours, minutes, seconds] = SmartMatchManager::getMinutesSecondsToDiscountEnd();
    // The parts are texts of two digits, so joining them also checks the leading zeros.
    EXPECT_EQ(hours + minutes + seconds, "010509");
    // 66 minutes are more than the 65 min 9 s left, so the period is over and the count is full
    // again.
    goAwayFor(66min);
    EXPECT_TRUE(SmartMatchManager::isAllowed());
    EXPECT_EQ(SmartMatchManager::remainingSmartMatchCount(), 5);
}

TEST_F(Friends, ARenewalLiftsTheLimitAtOnceAndTheNextMatchOpensAPeriod) {
    servers.stranger("Al Far");
    // A renewal far in the future and no matches left: waiting would not help within the test.
    startWith({{"smartMatchRenewalTimestamp", 4e12}, {"remainingSmartMatchCount", 0}});
    EXPECT_FALSE(SmartMatchManager::isAllowed());
    SmartMatchManager::renewSmartMatches();
    EXPECT_TRUE(SmartMatchManager::isAllowed());
    // Read from the server without saving first, so the renewal must have saved by itself. A
    // timestamp of 0 means that no period is running.
    const Json save = serverSave();
    EXPECT_EQ((Json{save["remainingSmartMatchCount"], save["smartMatchRenewalTimestamp"]}), (Json{5, 0}));
    const UtcMillis asked = DateTimeUtils::getNowUTCMilliseconds();
    ASSERT_NE(match(), nullptr);
    // The stored time is the period's end. Taking off its 12 hours gives the beginning, which has
    // to lie between the request and now.
    const UtcMillis periodStart = SmartMatchManager::smartMatchRenewalTimestamp - Millis(12h).count();
    EXPECT_GE(periodStart, asked);
    EXPECT_LE(periodStart, DateTimeUtils::getNowUTCMilliseconds());
}

TEST(FriendsAfterARestart, AnOfflineStartReachesHomeThroughTheRetry) {
    // The managers keep their state in statics, so a true restart takes a second process. This one
    // just leaves a save behind.
    inOwnProcess([] {
        Game game;
        game.servers.plantSave(game.servers.account("Bob Ray"), {{"levelInt", 7}});
        game.startWith({{"levelInt", 3}});
        game.saveNow();
    });
    inOwnProcess([] {
        Game game;
        // Set before the launch, so that the first attempt to load the friends already fails.
        game.setOnline(false);
        game.launch();
        game.advance(1s);
        // The alert has to be dismissed before waiting, as the session begins with the retry that
        // follows it.
        EXPECT_EQ(game.shell.dismissAlert().message, L("alert_error_loading_friends"));
        game.waitUntil("the session", [] { return GameManager::initiated; });
        EXPECT_EQ(ProfileManager::levelInt(), 3);
        // Asking for the account by name gives the same Bob as in the first process.
        EXPECT_EQ(game.friendOf(game.servers.account("Bob Ray"))->levelInt(), 7);
        // The failed first attempt must not be remembered as the result of later calls.
        EXPECT_TRUE(Outcome(FriendsManager::initFriends()).succeeded());
    });
}

}  // namespace

}  // namespace test
