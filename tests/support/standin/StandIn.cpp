#include "support/standin/StandIn.h"

#include "standin/Addresses.h"
#include "standin/Servers.h"

namespace test {

using standin::Circle;
using standin::Records;
using Issuer = standin::People::Issuer;

namespace {

void administer(standin::Servers& servers, const std::function<void(Records&)>& work) {
    EXPECT_TRUE(servers.administer(work)) << "The stand-in's storage failed";
}

// The same, with the value that `work` answers.
template <class Work>
auto obtain(standin::Servers& servers, Work work) {
    // The result is made empty first and filled by the work, so its type needs a default
    // constructor. When the storage fails, the expectation is recorded and the caller gets
    // whatever the result then holds.
    std::invoke_result_t<Work, Records&> result;
    administer(servers, [&](Records& records) { result = work(records); });
    return result;
}

// `ensure` is given the name and circle, `withUser` sees to the SDK user, and the two tokens are
// issued anew on each call. All of it happens in one piece of work.
StandIn::Account signUp(standin::Servers& servers, const std::string& name, Circle circle) {
    return obtain(servers, [&](Records& records) {
        auto& people = records.people;
        const auto person = people.withUser(people.ensure(name, circle));
        return StandIn::Account{.facebookId = person.facebookId,
                                .facebookToken = people.issueToken(Issuer::Facebook, person),
                                .userId = person.userId,
                                .authToken = people.issueToken(Issuer::Sdk, person)};
    });
}

// Throws when no person has that Facebook id, since `value` is called on an empty optional.
standin::Person personOf(Records& records, const StandIn::Account& account) {
    return records.people.byFacebookId(account.facebookId).value();
}

}  // namespace

class StandIn::ServerClock : public Clock {
public:
    // Subtracting the elapsed time makes both clocks agree at the start. If the device shows
    // 1,000,000 after 400 ms, the base is 999,600; at 900 ms the servers then read 1,000,500,
    // whatever the device's wall time has become meanwhile.
    explicit ServerClock(const Clock& device)
        : wallAtStart(device.wallTime() - device.elapsed().count()), device(device) {}

    Millis elapsed() const override { return device.elapsed(); }
    UtcMillis wallTime() const override { return wallAtStart + elapsed().count(); }
    std::chrono::minutes zoneOffset(UtcMillis) const override { return {}; }

private:
    const UtcMillis wallAtStart;
    const Clock& device;
};

StandIn::StandIn(Runtime& runtime) : StandIn(runtime, {}) {}

// The clock is declared before the servers in the class and so is made first, as they are handed a
// reference to it. It is also destroyed after them.
StandIn::StandIn(Runtime& runtime, const Options& options)
    : runtime(runtime),
      clock(std::make_unique<ServerClock>(*runtime.clock)),
      servers(std::make_unique<standin::Servers>(
          standin::Servers::Options{options.folder, contentFolder(), options.samples}, *clock)) {
    EXPECT_EQ(servers->problem(), "");
    runtime.device->configured = standin::addressed(runtime.device->configured);
    // The handler holds `this`, so the object must not move or end while the network can still
    // call it; the destructor takes the handler out again.
    runtime.network->server = [this](const HttpMessage& message) { return serve(message); };
}

StandIn::~StandIn() {
    runtime.network->server = nullptr;
}

StandIn::Account StandIn::account(const std::string& name) {
    return signUp(*servers, name, Circle::Friend);
}

StandIn::Account StandIn::stranger(const std::string& name) {
    return signUp(*servers, name, Circle::Stranger);
}

std::string StandIn::facebookToken(const std::string& name) {
    return obtain(*servers, [&](Records& records) {
        // There is no `withUser` here, unlike in `signUp`, so an account that has no SDK user does
        // not get one.
        return records.people.issueToken(Issuer::Facebook, records.people.ensure(name, Circle::Friend));
    });
}

std::string StandIn::invitable(const std::string& name) {
    return obtain(*servers,
                  [&](Records& records) { return records.people.ensure(name, Circle::Invitable).facebookId; });
}

void StandIn::expireFacebookTokens(const Account& player) {
    administer(*servers, [&](Records& records) { records.people.revokeTokens(Issuer::Facebook, player.facebookId); });
}

std::vector<std::string> StandIn::sendGifts(const Account& from, const Account& to, const std::string& giftId,
                                            int count) {
    std::vector<std::string> ids(count);
    // All the gifts go in one piece of work, and each id takes the place of its gift, so the
    // answer is in sending order. A count of 0 sends nothing and answers an empty list.
    administer(*servers, [&](Records& records) {
        for (auto& id : ids) id = records.requests.sendGift(personOf(records, from), personOf(records, to), giftId);
    });
    return ids;
}

Json StandIn::requestRecord(const std::string& senderFacebookId, const std::string& data) {
    return standin::AppRequests::record(senderFacebookId, data);
}

std::string StandIn::plantRequest(const Account& to, const Json& record) {
    return obtain(*servers, [&](Records& records) { return records.requests.deliver(to.facebookId, record); });
}

Json StandIn::requestsOf(const std::string& facebookId) {
    return obtain(*servers, [&](Records& records) { return records.requests.waitingFor(facebookId); });
}

Json StandIn::saveOf(const Account& player) {
    return obtain(*servers, [&](Records& records) { return records.saves.read(player.userId); });
}

void StandIn::plantSave(const Account& player, const Json& save) {
    administer(*servers, [&](Records& records) { records.saves.overwrite(player.userId, save, "planting-device"); });
}

void StandIn::takeSession(const Account& player, const std::string& deviceId) {
    administer(*servers, [&](Records& records) { records.saves.switchSession(player.userId, deviceId); });
}

void StandIn::publish(const Account& player, const Json& message) {
    // The channel is read from the person's record when the message is published, so callers need
    // only the account.
    administer(*servers,
               [&](Records& records) { records.realtime.publish(personOf(records, player).channel, message); });
}

Answer StandIn::serve(const HttpMessage& message) {
    auto response = servers->serve(message);
    return {std::move(response.body), response.status};
}

}  // namespace test
