#pragma once

#include "kivsdk/services/models/KivConnection.h"

namespace kivsdk {

class KivUser;

// A contact between the player and one other person, who need not have an account.
class KivDuo : public KivConnection {
public:
    static constexpr auto CONTACT_STATE_REQUEST = "request";
    static constexpr auto CONTACT_STATE_LIVE = "live";
    static constexpr auto CONTACT_STATE_PENDING = "pending";
    static constexpr auto CONTACT_STATE_BLOCKING = "blocking";

    using KivConnection::KivConnection;
    static const ModelType MODEL_TYPE;

    // The identifiers of the two sides through which the contact was made.
    const std::string& viaMeIdentifier() const { return _viaMeIdentifier; }
    const std::string& viaUserIdentifier() const { return _viaUserIdentifier; }
    Ptr<KivUser> user() const { return _user; }
    bool startedByOtherUser() const { return _contactState == CONTACT_STATE_REQUEST; }
    bool isBlocking() const { return _contactState == CONTACT_STATE_BLOCKING; }

    // Read from the other person's identifier. One that an earlier identifier gave stays known.
    const std::string& email();
    const std::string& phoneNumber();
    const std::string& facebookID();

    void changeViaUserIdentifier(const std::string& identifier);
    // Moves among the contacts of that user, as when an invited person has made an account.
    void changeUser(const Ptr<KivUser>& user);
    // Also leaves its user's contacts.
    Ptr<KivModel> remove() override;

    std::string _contactState = CONTACT_STATE_LIVE;
    std::string _viaMeIdentifier;
    std::string _viaUserIdentifier;
    Ptr<KivUser> _user;

private:
    const std::string& derive(std::string& value, bool& checked, std::string_view prefix);
    void leaveUser();

    std::string _email;
    bool _emailChecked = false;
    std::string _phoneNumber;
    bool _phoneNumberChecked = false;
    std::string _facebookId;
    bool _facebookIdChecked = false;
};

}  // namespace kivsdk
