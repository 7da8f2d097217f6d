/*
 * Checks how collectible and profile pictures load, what they show and which signals they send.
 * The collectible tests go through a fixture helper that logs error and complete, in order, into a
 * list the fixture shares. The profile tests make friends from test server accounts, then delay or
 * break a download, or store a texture beforehand. Results are read from textures, bounds, alphas
 * or drawn pixels.
 */
#include "logic/managers/game/FriendBotsManager.h"
#include "logic/models/FriendBotModel.h"
#include "logic/models/FriendModel.h"
#include "support/ui/Journey.h"
#include "ui/controls/CircledProfilePicture.h"
#include "ui/controls/CollectibleAsset.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pictures : public ViewTest {
protected:
    Ptr<CollectibleAsset> watched(const std::string& assetName, bool hd = false) {
        const auto asset = make<CollectibleAsset>(assetName, hd);
        // The listeners join after the asset is built, so the list holds only what is sent from
        // then on. Clearing first lets one test watch several assets in turn.
        signals.clear();
        asset->error.add(unowned, [this] { signals.push_back("error"); });
        asset->complete.add(unowned, [this] { signals.push_back("complete"); });
        return asset;
    }

    Ptr<FriendModel> friendNamed(const std::string& name) {
        return make<FriendModel>(Json{{"id", servers.account(name).facebookId}, {"installed", true}});
    }

    std::vector<std::string> signals;
};

TEST_F(Pictures, AShippedCollectibleShowsAtOnceAndFitsItsBox) {
    for (const auto* name : {"items/horseshoe", "items/horseshoe_a"}) {
        const auto asset = stage->addChild(watched(name));
        EXPECT_TRUE(asset->isComplete) << name;
        asset->setSize(300, 100);
        runFrames();
        // The square picture takes the box's smaller side, 100, and is centred across the width:
        // (300 - 100) / 2 = 100.
        EXPECT_EQ(asset->imageRect(), (Rect{100, 0, 100, 100})) << name;
        EXPECT_THAT(signals, ElementsAre("complete")) << name;
    }
}

TEST_F(Pictures, ACollectibleThatCannotBeHadSaysSoThenShowsTheStandIn) {
    for (const bool hd : {false, true}) {
        const auto asset = watched("items/unheard_of", hd);
        EXPECT_FALSE(asset->isComplete);
        wait(200ms);
        // Complete follows even a failure, so code that waits for complete alone is not left
        // hanging.
        EXPECT_THAT(signals, ElementsAre("error", "complete")) << hd;
        EXPECT_EQ(asset->texture(), Assets::getTexture("dummy")) << hd;
    }
}

TEST_F(Pictures, AShippedFileFirstAskedForInTheBackgroundFailsLikewise) {
    signIn();
    // The first test shows this same picture at once; here the inactive loop makes the first
    // request fail, with the same signals as an unknown name.
    loop().setActive(false);
    const auto asset = watched("items/horseshoe_a");
    runFrames();
    EXPECT_THAT(signals, ElementsAre("error", "complete"));
}

TEST_F(Pictures, AHighDefinitionPictureIsDownloadedOnceAndFadesInOnlyThen) {
    const auto first = watched("items/horseshoe", true);
    EXPECT_EQ(first->texture(), nullptr);
    waitUntil("the download", [&] { return first->isComplete; });
    EXPECT_LT(first->childAt(0)->alpha(), 0.5);

    const auto second = watched("items/horseshoe", true);
    EXPECT_EQ(second->texture(), first->texture());
    EXPECT_EQ(second->childAt(0)->alpha(), 1);
    // The second asset reuses the loaded texture at full alpha, and the single request on record
    // shows that it did not download again.
    EXPECT_EQ(network->sent("/images/collectibles_HD/horseshoe.png").size(), 1u);
}

TEST_F(Pictures, ALateDownloadDoesNotReplaceThePlayerShownSince) {
    const auto slow = friendNamed("Sam Slow");
    const auto quick = friendNamed("Kim Quick");
    network->inject(slow->picture_url, {.delay = 1s});

    const auto picture = make<ProfilePicture>(slow);
    picture->setFriend(quick);
    // Two seconds outlast the one-second delay, so the slow picture has had its chance to take
    // over.
    wait(2s);
    // Without this check two null textures would compare equal and the test would pass with
    // nothing shown.
    ASSERT_NE(picture->texture(), nullptr);
    EXPECT_EQ(picture->texture(), Assets::getTexture(Assets::profilePictureName(quick->fb_id)));
}

TEST_F(Pictures, AProfilePictureReportsItsLoading) {
    const auto roundPicture = [this](const Ptr<FriendModel>& player) {
        // Cleared before the picture is built, because a cached one reports while it is being
        // constructed.
        signals.clear();
        return make<CircledProfilePicture>(player, 0, 100, Callback<>{unowned, [this] { signals.push_back("loaded"); }},
                                           Callback<>{unowned, [this] { signals.push_back("failed"); }});
    };
    const auto sam = friendNamed("Sam");
    network->inject(sam->picture_url, {.unreachable = true}, 1);

    auto picture = roundPicture(sam);
    wait(1s);
    EXPECT_THAT(signals, ElementsAre("failed"));

    picture = roundPicture(sam);
    EXPECT_THAT(signals, IsEmpty());
    wait(1s);
    EXPECT_THAT(signals, ElementsAre("loaded"));

    picture = roundPicture(sam);
    EXPECT_THAT(signals, ElementsAre("loaded")) << "from the cache, at once";
}

TEST_F(Pictures, ThePhoenixBadgeShowsTheTierUpToSevenOnBoxesWiderThanSixty) {
    struct Badge {
        std::string name;
        Rect bounds;
    };
    const auto badgeOn = [this](int tier, double box) {
        // Tier and box go into the name so that each combination gets a friend of its own, with
        // its own stored texture.
        const auto player = friendNamed("Phoenix " + std::to_string(tier) + " " + std::to_string(box));
        Assets::addTexture(Assets::profilePictureName(player->fb_id), solidTexture(8, 8, 0xFF808080));
        player->setPhoenix(tier);
        const auto picture = stage->add<ProfilePicture>(player);
        picture->setSize(box, box);
        runFrames();
        Badge found;
        for (const auto& image : findAll<Image>()) {
            for (int shown = 1; shown <= 9; ++shown) {
                const std::string name = "phoenix_badge_" + std::to_string(shown);
                if (image->texture() == Assets::getTexture(name)) found = {name, image->globalBounds()};
            }
        }
        // Otherwise the next call would find this badge too.
        picture->removeFromParent(true);
        return found;
    };
    const struct {
        int tier;
        double box;
        std::string badge;
    } cases[] = {{0, 100, ""},
                 {3, 100, "phoenix_badge_3"},
                 {9, 100, "phoenix_badge_7"},
                 {3, 60, ""},
                 {3, 61, "phoenix_badge_3"}};
    // Tier 9 is capped at badge 7, tier 0 has none, and the pair 60 and 61 pins the limit: the box
    // must be wider than 60.
    for (const auto& [tier, box, expected] : cases) {
        EXPECT_EQ(badgeOn(tier, box).name, expected) << tier << " on " << box;
    }

    // On the box of 100 the badge is centred at 50 and ends 4 above the bottom edge. On the box of
    // 70 its centre lies 10 from the right edge and 14 from the bottom.
    const Rect large = badgeOn(2, 100).bounds;
    EXPECT_EQ(large.center().x, 50);
    EXPECT_EQ(large.bottom(), 96) << "inside the bottom edge of a large box";
    EXPECT_EQ(badgeOn(2, 70).bounds.center(), (Point{60, 56})) << "over the corner of a small one";
}

TEST_F(Pictures, TheBotsPictureFollowsItsStateAtOnce) {
    const auto bot = make<FriendBotModel>(Json{{"id", "1"}, {"first_name", "Zorod"}, {"last_name", ""}});
    const auto picture = make<ProfilePicture>(bot);
    EXPECT_EQ(picture->texture(), Assets::getTexture("zorod_picture_working"));

    bot->isBreaking = true;
    // The picture changes within the dispatch: the texture is checked with no frame in between.
    FriendBotsManager::zorodStateChange.dispatch();
    EXPECT_EQ(picture->texture(), Assets::getTexture("zorod_picture_breaking"));
    bot->isBreaking = false;
    bot->isBroken = true;
    FriendBotsManager::zorodStateChange.dispatch();
    EXPECT_EQ(picture->texture(), Assets::getTexture("zorod_picture_broken"));
}

TEST_F(Pictures, AShrunkPhotoIsSmoothWhateverItsSize) {
    Bitmap stripes(200, 200, 0xFF000000);
    for (int y = 0; y < stripes.height; ++y) {
        // White and black columns alternate, so an averaged photo is an even grey, while one that
        // picks single pixels would show light and dark spots.
        for (int x = 0; x < stripes.width; x += 2) stripes.setPixel(x, y, 0xFFFFFFFF);
    }
    const auto picture = stage->add<ProfilePicture>(nullptr, false);
    picture->setSize(63, 63);

    // One view shows both photos in turn, shrinking 200 pixels to 63 and then stretching a single
    // pixel that already has the expected grey.
    for (const auto& [name, photo] : {std::pair{"Stripes", stripes}, {"Dot", Bitmap(1, 1, 0xFF808080)}}) {
        const auto player = friendNamed(name);
        Assets::addTexture(Assets::profilePictureName(player->fb_id), Texture::fromBitmap(photo));
        picture->setFriend(player);
        runFrames();
        for (int x = 10; x < 16; ++x) EXPECT_TRUE(sameColor(pixel(x, 30), 0x808080)) << name << " at " << x;
    }
}

TEST_F(Pictures, TheRingGrowsClockwiseFromTheTop) {
    constexpr uint32_t RED = 0xFF0000;
    const auto picture = stage->add<CircledProfilePicture>(friendNamed("Sam"), RED);
    const auto quarters = [this] {
        std::vector<bool> filled;
        // Sampled clockwise from the top right, so a half-full ring reads true, true, false,
        // false.
        for (const Point at : {Point{96, 20}, Point{96, 96}, Point{20, 96}, Point{20, 20}}) {
            filled.push_back(sameColor(pixel(at.x, at.y), RED));
        }
        return filled;
    };
    EXPECT_THAT(quarters(), ElementsAre(false, false, false, false));

    picture->animateCircle(0.5, 1);
    wait(1s);
    EXPECT_THAT(quarters(), ElementsAre(true, true, false, false));

    // A share above 1 fills the whole ring.
    picture->setPercent(7);
    EXPECT_THAT(quarters(), ElementsAre(true, true, true, true));
}

}  // namespace
}  // namespace test
