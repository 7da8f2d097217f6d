/*
 * Keeps the groups in the store in step with the server. Answers to requests and real-time records
 * meet in processGroupData, which finds or adds the group by its id and copies in what the record
 * holds. Signals wait in the queue while a record is processed; processGroupAnswer releases them
 * for requests that return one group. init must run before real-time group records can reach this
 * class.
 */
#include "kivsdk/services/GroupService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/ChatService.h"
#include "kivsdk/services/RealTimeService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/UserService.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {

namespace {

// Stands in as the topic of a group that has one member and no topic of its own.
constexpr auto LONELY_TOPIC = "No Chat Members";

// An empty identifier list is sent as null, while "userIds" stays an array even when empty: user
// "7" alone gives {"userIds": ["7"], "identifiers": null}.
Json newMembers(const GroupService::Users& users, const GroupService::Texts& identifiers) {
    Json userIds = Json::array();
    for (const auto& user : users) userIds.push_back(user->id());
    return {{"userIds", userIds}, {"identifiers", identifiers.empty() ? Json() : Json(identifiers)}};
}

// Serves as a filter in createGroup: a user who fails it is logged and left out, and the group is
// still requested for the rest.
bool canJoinAtCreation(const KivUser& user) {
    if (!user.isKivUserCreated()) KivLogger::error("createGroup", "users must be .isKivUser == true");
    return user.isKivUserCreated();
}

}  // namespace

void GroupService::init() {
    Kiv::realTime().registerProcessor("group", {this, &GroupService::processGroupData});
    Kiv::realTime().registerDeleter("group", {this, &GroupService::deleteGroup});
}

GroupService::Groups GroupService::getCachedGroups() const {
    return Kiv::store().getModelsOfType<KivGroup>();
}

Ptr<KivGroup> GroupService::getCachedGroupById(const std::string& id) const {
    return Kiv::store().getModel<KivGroup>(id);
}

// An empty list of users matches every cached group, as there is nobody whom a group could lack.
GroupService::Groups GroupService::getCachedGroupsWithUsers(const Users& users) const {
    return records::where(getCachedGroups(), [&](const KivGroup& group) {
        return std::ranges::all_of(users, [&](const auto& user) { return records::contains(group._users, user); });
    });
}

// Having all the users and the same count means having exactly them. For A and B, the groups {A,
// B, C} and {A, B} both pass the first step, but only the second has size 2. This relies on the
// list naming nobody twice.
Ptr<KivGroup> GroupService::getCachedGroupWithUsers(const Users& users) const {
    return records::firstOf(records::where(getCachedGroupsWithUsers(users),
                                           [&](const KivGroup& group) { return group._users.size() == users.size(); }));
}

Future<GroupService::Groups> GroupService::getGroups() {
    return KivSDKRequest::call("/group/list").map(this, [this](const Json& answer) {
        // Users come first, because the group records name their members by id alone, and
        // changeMembers then meets people whose details are already known.
        Kiv::userService().processUsers(answer, "users");
        return processGroups(answer);
    });
}

Future<Ptr<KivGroup>> GroupService::createGroup(const Users& users, const Texts& ids, const std::string& topic) {
    // Fails without a request when there is nobody to add.
    if (users.empty() && ids.empty()) return Future<Ptr<KivGroup>>::failed();
    Json data = newMembers(records::where(users, canJoinAtCreation), ids);
    data["topic"] = records::unlessEmpty(topic);
    return KivSDKRequest::call("/group/create", data).map(this, [this](const Json& answer) {
        Kiv::userService().processUsers(answer, "users");
        return processGroupAnswer(answer);
    });
}

Future<> GroupService::leaveGroup(const Ptr<KivGroup>& group) {
    // The group is deleted only when the server has accepted the leave. The callback keeps the id
    // by value for that moment.
    return KivSDKRequest::call({"/group/{}/leave", {group->id()}}).map(this, [this, id = group->id()] {
        deleteGroup(id);
    });
}

Future<Ptr<KivGroup>> GroupService::inviteUsersAndIdsToGroup(const Ptr<KivGroup>& group, const Users& users,
                                                             const Texts& ids) {
    if (users.empty() && ids.empty()) return Future<Ptr<KivGroup>>::failed();
    // Unlike createGroup, this sends the users unfiltered, whether or not canJoinAtCreation would
    // accept them.
    return KivSDKRequest::call({"/group/{}/add", {group->id()}}, newMembers(users, ids))
        .map(this, &GroupService::processGroupAnswer);
}

Future<Ptr<KivGroup>> GroupService::updateTopicForGroup(const Ptr<KivGroup>& group, const std::string& topic) {
    group->changeProperty(&KivGroup::_topic, topic);
    records::updateIfStored(group);
    return KivSDKRequest::call({"/group/{}/update", {group->id()}}, {{"topic", topic}})
        .map(this, &GroupService::processGroupAnswer);
}

// Processes without dispatching and releases the queue afterwards, so listeners hear of the group
// once all its fields are set. An answer without a group gives null but still releases what is
// queued, such as the users that createGroup has just processed.
Ptr<KivGroup> GroupService::processGroupAnswer(const Json& answer) {
    const auto group = processGroupData(member(answer, "group"));
    Kiv::signalQueue().releaseSignalDispatchQueue();
    return group;
}

// Topic, chat, pending identifiers and members change only if the record has their key, so a
// partial record leaves the rest of the group as it was.
Ptr<KivGroup> GroupService::processGroupData(const Json& record, bool dispatch) {
    const std::string id = toText(member(record, "groupId"));
    if (id.empty()) return nullptr;

    const auto group = Kiv::store().getOrAddModel<KivGroup>(id);
    records::copyKeys(*group, record,
                      {
                          {"isPublic", "_isPublic"},
                          {"pictureUrl", "_pictureUrl"},
                          {"isArchived", "_isArchived"},
                          {"nbSenders", "_nbSenders"},
                      });
    records::copyKeys(*group, member(record, "options"),
                      {
                          {"canAddMembers", "_canAddMembers"},
                          {"canSetNotifSetting", "_canSetNotifSetting"},
                          {"canEditTopic", "_canEditTopic"},
                      });
    // Must come before the members: changeMembers looks at the topic to decide on the placeholder.
    // In the other order, a new group with one member would first get the placeholder and queue a
    // topic signal for it.
    if (hasMember(record, "topic")) changeTopic(group, toText(record["topic"]));
    if (hasMember(record, "chat")) {
        group->changeProperty(&KivGroup::_chat, Kiv::chatService().processChatData(record["chat"], group));
    }
    if (hasMember(record, "pendingIdentifiers")) {
        group->changeIterableProperty(&KivGroup::_pendingIdentifiers, records::textsOf(record["pendingIdentifiers"]),
                                      true);
    }
    if (hasMember(record, "userIds")) changeMembers(group, record["userIds"]);
    return Kiv::store().updateModel(group, dispatch);
}

void GroupService::changeTopic(const Ptr<KivGroup>& group, const std::string& topic) {
    // A topic equal to the present one queues nothing. The signal is queued, not dispatched, as
    // the group may still be half filled at this point.
    if (group->changeProperty(&KivGroup::_topic, topic)) {
        Kiv::signalQueue().queueSignalWithValue(groupTopicChanged, group);
    }
}

void GroupService::changeMembers(const Ptr<KivGroup>& group, const Json& userIds) {
    Users users;
    for (const Json& id : asArray(userIds)) {
        // An id for which no user comes back is skipped, so the list holds no null.
        if (auto user = Kiv::userService().processUserData({{"userId", id}})) users.push_back(std::move(user));
    }
    group->changeIterableProperty(&KivGroup::_users, users, true);
    // A lone member and an empty topic give "No Chat Members"; a topic that is already set stays.
    if (group->memberCount() == 1 && group->topic().empty()) changeTopic(group, LONELY_TOPIC);
}

GroupService::Groups GroupService::processGroups(const Json& answer) {
    return Store::processMultipleModelsWithData(answer, "groups",
                                                [this](const Json& record) { return processGroupData(record); });
}

// An id that is not in the store is ignored, so leaveGroup and the real-time deleter may both ask
// for the same group.
void GroupService::deleteGroup(const std::string& id) {
    if (const auto group = getCachedGroupById(id)) group->remove();
}

Signal<Ptr<KivGroup>>& GroupService::addedGroup() const {
    return Kiv::store().added<KivGroup>();
}

Signal<Ptr<KivGroup>>& GroupService::updatedGroup() const {
    return Kiv::store().updated<KivGroup>();
}

Signal<Ptr<KivGroup>>& GroupService::removedGroup() const {
    return Kiv::store().removed<KivGroup>();
}

Signal<Ptr<KivGroup>>& GroupService::changedGroup() const {
    return Kiv::store().changed<KivGroup>();
}

}  // namespace kivsdk
