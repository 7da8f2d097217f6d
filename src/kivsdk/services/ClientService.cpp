/*
 * Loads the player's data from the server and keeps it current by polling. Answers to init and to
 * refresh both go through processAnswer, which hands the lists to the other services, stores the
 * update time and lets the timer run again. An init answer also removes stored models that its
 * lists lack, while a refresh adds to what is there. A refresh sends the stored update time, so an
 * init answer that carries one has to come first.
 */
#include "kivsdk/services/ClientService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/anes/KivANEManager.h"
#include "kivsdk/anes/interfaces/IFacebook.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/AccountService.h"
#include "kivsdk/services/AppService.h"
#include "kivsdk/services/DuoService.h"
#include "kivsdk/services/GroupService.h"
#include "kivsdk/services/LoginService.h"
#include "kivsdk/services/NotificationService.h"
#include "kivsdk/services/RealTimeService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {

namespace {

// Users go first because DuoService links each contact to its user, and may request a user whose
// name is still missing.
void processLists(const Json& answer) {
    Kiv::userService().processUsers(answer, "users");
    Kiv::groupService().processGroups(answer);
    Kiv::duoService().processDuos(answer, "contacts");
    Kiv::accountService().processReminders(answer);
}

// Flagging has to precede processing, so that what is taken out afterwards is what the answer did
// not mention. With groups A and B stored and only B in "groups", A goes. A list that the answer
// lacks leaves its kind untouched, whereas one that is present but empty clears it.
void replaceLists(const Json& answer) {
    Store& store = Kiv::store();
    const bool hasGroups = hasMember(answer, "groups");
    const bool hasContacts = hasMember(answer, "contacts");
    const bool hasReminders = hasMember(answer, "pendingReminders");
    if (hasGroups) store.flagGarbage<KivGroup>();
    if (hasContacts) store.flagGarbage<KivDuo>();
    if (hasReminders) store.flagGarbage<KivReminder>();

    processLists(answer);

    store.willTakeOut.dispatch();
    if (hasGroups) store.takeOut<KivGroup>();
    if (hasContacts) store.takeOut<KivDuo>();
    if (hasReminders) store.takeOut<KivReminder>();
}

void processApps(const Json& answer) {
    const auto available = records::textsOf(member(answer, "availableAppIds"));
    for (const auto& entry : asObject(member(answer, "app")).items()) {
        Json record = asObject(entry.value());
        // An "id" that the record already has stays, since emplace does not overwrite.
        record.emplace("id", entry.key());
        if (records::contains(available, entry.key())) record["availableToUser"] = true;
        Kiv::appService().processAppData(record);
    }
    Kiv::appService().processAppData({{"appId", KivApp::SALVENOR}, {"authToken", Kiv::authToken()}});
}

// Here the ids are the keys of an object, where a realtime message lists them.
void processDeletions(const Json& deletions) {
    for (const auto& group : asObject(member(deletions, "group")).items()) Kiv::groupService().deleteGroup(group.key());
    for (const auto& duo : asObject(member(deletions, "contact")).items()) Kiv::duoService().deleteDuo(duo.key());
}

}  // namespace

// The sign is turned round: two hours ahead of UTC gives -120. It is read once, so a later change
// of zone goes unnoticed.
ClientService::ClientService()
    : SingleService("ClientService should only be accessed by the sdk."),
      timezoneOffset(-static_cast<int>(loop().clock().zoneOffset(loop().clock().wallTime()).count())) {}

void ClientService::init() {
    refreshTimer.tick.add(this, &ClientService::sendRefresh);
    LoginService::instance().loggingOut.add(this, [this] { refreshTimer.reset(); });
}

Future<Json> ClientService::clientInit(std::vector<std::string> fields, const std::string& pushToken) {
    // Stops the polling while the init is under way; processAnswer resumes it.
    refreshTimer.reset();
    fields.push_back("app");
    Json data = NotificationService::deviceRegistration(pushToken);
    data["fbToken"] = records::unlessEmpty(Kiv::anes().facebook()->getAccessToken());
    data["fields"] = fields;
    data["timezoneOffset"] = timezoneOffset;
    return KivSDKRequest::call("/client/init", data).map(this, [this](const Json& answer) {
        return processAnswer(answer, true);
    });
}

Future<double> ClientService::serverTime() const {
    return KivSDKRequest::call("/time/get").map([](const Json& answer) { return toNumber(member(answer, "time")); });
}

void ClientService::setClientRefresh(bool enabled, Millis delay) {
    // Has to be set first, because setClientRefreshRate reads it to decide whether the timer is
    // reset.
    refreshEnabled = enabled;
    setClientRefreshRate(delay);
}

void ClientService::setClientRefreshRate(Millis delay) {
    refreshTimer.setInterval(delay);
    if (!refreshEnabled) refreshTimer.reset();
}

void ClientService::processRefreshRate(const Json& answer) {
    // The number counts milliseconds, so 20000 means 20 seconds. Zero or less keeps the current
    // interval.
    const Millis rate{toInt(member(answer, "refreshRate"))};
    if (rate > 0ms) setClientRefreshRate(rate);
}

void ClientService::refresh() {
    refreshTimer.reset();
    // A success resumes the timer in processAnswer, so just the failure needs handling here,
    // including the one for a missing update time.
    sendRefresh().onError(this, &ClientService::resumeRefreshing);
}

Future<> ClientService::sendRefresh() {
    if (updateTime.empty()) {
        KivLogger::error("calling '/client/refresh/' requires receiving the updateTime field from the '/client/init'");
        return Future<>::failed();
    }
    return KivSDKRequest::call("/client/refresh", {{"latestUpdateTime", updateTime}})
        .onSuccess(this, [this](const Json& answer) { processAnswer(answer, false); });
}

void ClientService::resumeRefreshing() {
    if (refreshEnabled && Kiv::me()) refreshTimer.start();
}

Json ClientService::processAnswer(const Json& answer, bool wipeOut) {
    // The player can log out while a request is under way, and the late answer must not fill the
    // store then.
    if (!Kiv::me()) {
        KivLogger::error("must be logged in to process a client/init or refresh");
        return {};
    }
    wipeOut ? replaceLists(answer) : processLists(answer);
    processApps(answer);
    if (hasMember(answer, "updateTime")) setUpdateTime(toText(answer["updateTime"]));
    if (hasMember(answer, "channel")) Kiv::realTime().init(answer["channel"]);
    if (hasMember(answer, "suggestedContactsCount")) {
        Kiv::duoService().setSuggestedContactsCount(toInt(answer["suggestedContactsCount"]));
    }
    // Deletions follow the lists, so a contact or group that is in both ends up deleted.
    processDeletions(member(answer, "delete"));
    processRefreshRate(answer);

    Kiv::dataLoaded().dispatch(answer);
    // Released after all the processing, so that listeners to the queued signals find the whole
    // answer applied.
    Kiv::signalQueue().releaseSignalDispatchQueue();
    resumeRefreshing();
    return answer;
}

}  // namespace kivsdk
