#include "support/logic/GameWorld.h"

#include "logic/managers/app/SaveManager.h"
#include "logic/managers/game/FriendsManager.h"
#include "platform/core/Text.h"
#include "support/display/Extensions.h"

namespace test {

using namespace logic;

GameWorld::GameWorld() : GameWorld(Options()) {}

// The `Runtime` base stands before `servers`, which plugs into it, and both stand before the body
// asks for an account.
GameWorld::GameWorld(const Options& options) : Runtime(options.runtime), servers(*this, {.samples = options.samples}) {
    useAccount(options.account);
}

void GameWorld::useAccount(const std::string& name) {
    useDesktopExtensions(*device, name);
    me = servers.account(name);
}

void GameWorld::setOnline(bool online) {
    device->recorder(extensionId::NETWORK_INFO).answers["isConnected"] = online;
    network->weather = [online](const HttpMessage&) { return Fault{.unreachable = !online}; };
}

void GameWorld::goAwayFor(Millis time) {
    loop().setActive(false);
    // Ordinary frames let the requests in flight end; long ones make the rest quick.
    const Millis first = std::min<Millis>(time, 1s);
    advance(first);
    // Ten minutes away become 1 s of ordinary frames and then 599 s in steps of 12 s. A short
    // absence never gets steps below `FRAME`.
    advance(time - first, std::max<Millis>(FRAME, time / 50));
    loop().setActive(true);
}

void GameWorld::plantSave(const Json& fields) {
    Json save = {{"levelInt", 1},
                 {"progression", 0},
                 {"luck", 0},
                 {"timestamp", clock->wallTime() / 1000},
                 {"skipTutorial", true},
                 {SaveManager::FIX_CORRUPTED_DATA_FLAG_NAME, true}};
    // A key in `fields` replaces the default of the same name, and other keys are added.
    save.update(asObject(fields));
    servers.plantSave(me, save);
}

Json GameWorld::friendRecord(const std::string& facebookId, const std::string& name, const std::string& giftId,
                             const std::string& received, const std::string& sent) {
    // "Ann Lee" gives "Ann" and "Lee"; "Ann" alone leaves the last name empty.
    const auto names = text::split(name, " ");
    return {{"fb_id", facebookId},
            {"firstName", names[0]},
            {"lastName", names.size() > 1 ? names[1] : ""},
            {"gifts", Json::array({{{"id", giftId}, {"received", received}, {"sent", sent}}})}};
}

Json GameWorld::serverSave() {
    // A failed expectation does not stop the test, so the save held at that moment is still
    // answered.
    EXPECT_TRUE(runUntil([] { return !SaveManager::isSaving(); })) << "The saves never ended";
    return servers.saveOf(me);
}

Json GameWorld::saveNow() {
    SaveManager::save();
    return serverSave();
}

Ptr<FriendModel> GameWorld::friendOf(const StandIn::Account& account) {
    const auto person = FriendsManager::getFriendByFacebookId(account.facebookId);
    if (!person) throw std::runtime_error("The game does not know the friend " + account.facebookId);
    return person;
}

}  // namespace test
