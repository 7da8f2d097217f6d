/*
 * Answers questions about another player from the contacts, or duos, that link to them. The user
 * holds these links weakly, so the queries go through duos(), which collects those that still
 * exist. Chat and blocking state come from the default duo alone, games and addresses from all the
 * living ones.
 */
#include "kivsdk/services/models/KivUser.h"

#include "kivsdk/services/Identifiers.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/models/KivDuo.h"

namespace kivsdk {

const ModelType KivUser::MODEL_TYPE = ModelType::of<KivUser>("KivUser", {
                                                                            {"_profile", &KivUser::_profile},
                                                                            {"deleted", &KivUser::deleted},
                                                                            {"_duos", &KivUser::_duos},
                                                                        });

bool KivUser::isKivUserCreated() const {
    return !id().starts_with(identifiers::PENDING);
}

std::vector<Ptr<KivDuo>> KivUser::duos() const {
    std::vector<Ptr<KivDuo>> alive;
    for (const auto& link : _duos) {
        // An expired link is passed over but stays in `_duos`.
        if (auto duo = link.lock()) alive.push_back(std::move(duo));
    }
    return alive;
}

Ptr<KivDuo> KivUser::defaultDuo() const {
    const auto all = duos();
    for (const auto& duo : all) {
        const std::string& theirs = duo->viaUserIdentifier();
        const std::string& mine = duo->viaMeIdentifier();
        // An empty identifier stands for the account itself, but on their side only when that
        // account exists: a pending user's duo without an identifier does not match here.
        const bool viaTheirAccount = theirs.empty() ? isKivUserCreated() : theirs.starts_with(identifiers::KIV_ID);
        const bool viaMyAccount = mine.empty() || mine.starts_with(identifiers::KIV_ID);
        if (viaTheirAccount && viaMyAccount) return duo;
    }
    return records::firstOf(all);
}

Ptr<KivChat> KivUser::chat() const {
    const auto duo = defaultDuo();
    return duo ? duo->chat() : nullptr;
}

std::vector<Ptr<KivMultiplayerGame>> KivUser::games() const {
    std::vector<Ptr<KivMultiplayerGame>> all;
    for (const auto& duo : duos()) all.insert(all.end(), duo->_games.begin(), duo->_games.end());
    return all;
}

bool KivUser::blocking() const {
    const auto duo = defaultDuo();
    return duo && duo->isBlocking();
}

bool KivUser::hasEmail(const std::string& email) const {
    // An empty text is refused first, since it would match any duo whose e-mail is empty.
    return !email.empty() && std::ranges::count(duos(), email, &KivDuo::email) > 0;
}

bool KivUser::hasPhoneNumber(const std::string& number) const {
    return !number.empty() && std::ranges::count(duos(), number, &KivDuo::phoneNumber) > 0;
}

}  // namespace kivsdk
