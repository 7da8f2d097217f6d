#pragma once

#include "kivsdk/services/SingleService.h"
#include "kivsdk/services/models/KivGroup.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// The player's groups. `ids` are the identifiers of people who need not be users.
class GroupService : public SingleService<GroupService> {
public:
    using Groups = std::vector<Ptr<KivGroup>>;
    using Users = std::vector<Ptr<KivUser>>;
    using Texts = std::vector<std::string>;

    GroupService() : SingleService("GroupService should only be accessed via Kiv.groupService") {}
    void init() override;

    Groups getCachedGroups() const;
    Ptr<KivGroup> getCachedGroupById(const std::string& id) const;
    // Those that have all these users, and perhaps others.
    Groups getCachedGroupsWithUsers(const Users& users) const;
    // The first that has exactly these users.
    Ptr<KivGroup> getCachedGroupWithUsers(const Users& users) const;

    // Leaves its change signals to the next release of the queue.
    Future<Groups> getGroups();
    Future<Ptr<KivGroup>> createGroup(const Users& users = {}, const Texts& ids = {}, const std::string& topic = {});
    Future<> leaveGroup(const Ptr<KivGroup>& group);
    Future<Ptr<KivGroup>> inviteUsersAndIdsToGroup(const Ptr<KivGroup>& group, const Users& users = {},
                                                   const Texts& ids = {});
    // The topic changes at once, and stays even if the request fails.
    Future<Ptr<KivGroup>> updateTopicForGroup(const Ptr<KivGroup>& group, const std::string& topic);

    // Null for a record without "groupId".
    Ptr<KivGroup> processGroupData(const Json& record, bool dispatch = false);
    // Processes the map of group records under the key "groups" of an answer.
    Groups processGroups(const Json& answer);
    void deleteGroup(const std::string& id);

    Signal<Ptr<KivGroup>>& addedGroup() const;
    Signal<Ptr<KivGroup>>& updatedGroup() const;
    Signal<Ptr<KivGroup>>& removedGroup() const;
    Signal<Ptr<KivGroup>>& changedGroup() const;

    Signal<Ptr<KivGroup>> groupTopicChanged;

private:
    Ptr<KivGroup> processGroupAnswer(const Json& answer);
    void changeTopic(const Ptr<KivGroup>& group, const std::string& topic);
    void changeMembers(const Ptr<KivGroup>& group, const Json& userIds);
};

}  // namespace kivsdk
