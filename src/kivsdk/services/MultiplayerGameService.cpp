#include "kivsdk/services/MultiplayerGameService.h"

#include "kivsdk/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/AppService.h"
#include "kivsdk/services/DuoService.h"
#include "kivsdk/services/NotificationService.h"
#include "kivsdk/services/Records.h"
#include "kivsdk/services/models/KivGroup.h"
#include "kivsdk/services/models/KivMe.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/signals/KivSignalQueue.h"

namespace kivsdk {

namespace {

using Games = MultiplayerGameService::Games;

constexpr auto LOG_TITLE = "MultiplayerGameService";
constexpr auto UPDATE_GAME = "/game/update";

bool isGroup(const Ptr<KivConnection>& connection) {
    return std::dynamic_pointer_cast<KivGroup>(connection) != nullptr;
}

Json withAppId(const Json& record, const std::string& appId) {
    Json completed = asObject(record);
    if (!appId.empty()) completed.emplace("appId", appId);
    return completed;
}

// The game records of an answer, by connection id.
const Json& updatedGames(const Json& answer) {
    return asObject(member(member(answer, "update"), "game"));
}

Future<Json> requestListing(const Ptr<KivConnection>& connection, const Ptr<KivApp>& app) {
    if (connection && !app) return KivSDKRequest::call({"/multiplayerGame/contact/{}/list", {connection->id()}});
    Json data;
    if (connection) data["connectionId"] = connection->id();
    const char* path = app != Kiv::app() ? "/games/list" : connection ? "/game/get" : "/game/list";
    return KivServerRequest::call(path, data, app);
}

// Gathers the games of one listing answer, and the connections that they change.
class Listing : public Object {
public:
    Listing(Ptr<KivConnection> connection, Ptr<KivApp> app, Json answer)
        : connection(std::move(connection)), app(std::move(app)), answer(std::move(answer)) {}

    Future<Games> process() {
        if (!connection) Kiv::store().flagGarbage<KivMultiplayerGame>("_app", app);
        Kiv::appService().processApps(answer);
        const auto missing = addGamesOfKnownContacts();
        if (!missing.empty()) return addGamesOfMissingContacts(missing);

        addLegacyGames();
        storeOwners();
        if (app) Kiv::store().takeOut<KivMultiplayerGame>("_app", app);
        return Future<Games>::completed(announce());
    }

private:
    // Answers the ids of the contacts that are not stored.
    std::vector<std::string> addGamesOfKnownContacts() {
        std::vector<std::string> missing;
        for (const auto& entry : updatedGames(answer).items()) {
            // Even the contact that was asked about: it may have been deleted since.
            if (const auto owner = Kiv::store().getModel<KivDuo>(entry.key())) {
                add(entry.value(), owner, "MultiplayerGameService.getGames");
            } else {
                missing.push_back(entry.key());
            }
        }
        return missing;
    }

    // Stale games stay flagged, for a later listing to take out.
    Future<Games> addGamesOfMissingContacts(const std::vector<std::string>& ids) {
        const auto addTheirGames = [self = shared(this)](const DuoService::Duos& contacts) {
            for (const auto& contact : contacts) {
                const Json& record = member(updatedGames(self->answer), contact->id());
                if (!isAbsent(record)) self->add(record, contact, "MultiplayerGameService.getGames (missing games)");
            }
            self->storeOwners();
            return self->announce();
        };
        return Kiv::duoService().getDuosFromIds(true, ids).map(unowned, addTheirGames);
    }

    void addLegacyGames() {
        for (const Json& record : asArray(member(answer, "games"))) {
            const auto contact = Kiv::duoService().processDuoData(
                {{"contactId", member(record, "contactId")}, {"userId", member(record, "userId")}});
            add(record, contact, "MultiplayerGameService.getGames (legacy)");
        }
    }

    void add(const Json& record, const Ptr<KivConnection>& owner, std::string_view logTitle) {
        const auto game =
            Kiv::multiplayerGameService().addGame(withAppId(record, app ? app->id() : ""), owner, logTitle);
        if (game) games.push_back(game);
    }

    void storeOwners() const {
        for (const auto& game : games) {
            const auto owner = game->connection();
            if (owner && records::isStored(*owner)) Kiv::store().updateModel(owner);
        }
    }

    Games announce() const {
        Kiv::signalQueue().releaseSignalDispatchQueue();
        return games;
    }

    const Ptr<KivConnection> connection;
    const Ptr<KivApp> app;
    const Json answer;
    Games games;
};

Ptr<KivMultiplayerGame> gameOfThisApp(const KivConnection& connection) {
    for (const auto& game : connection.games()) {
        if (!game) {
            KivLogger::warn("a null game has been detected");
        } else if (!game->app()) {
            KivLogger::error("a game's app model is null!");
        } else if (game->app() == Kiv::app()) {
            return game;
        }
    }
    return nullptr;
}

// Whose turn it is in that state; null, with an error logged, when there is no telling.
Ptr<KivUser> playerToMove(const KivConnection& connection, const std::string& state) {
    if (state == KivMultiplayerGame::MY_TURN_NEW || state == KivMultiplayerGame::MY_TURN) return Kiv::me();
    if (state != KivMultiplayerGame::OPPONENT_TURN && state != KivMultiplayerGame::OPPONENT_TURN_NUDGE) {
        KivLogger::error("invalid state");
        return nullptr;
    }
    const auto game = gameOfThisApp(connection);
    if (!game) KivLogger::error("game must be created before sending to opponent!");
    return game ? game->opponent() : nullptr;
}

}  // namespace

Games MultiplayerGameService::getCachedGames() const {
    return Kiv::store().getModelsOfType<KivMultiplayerGame>();
}

Games MultiplayerGameService::getCachedGamesOfUser(const Ptr<KivUser>& user) const {
    return records::where(getCachedGames(),
                          [&](const KivMultiplayerGame& game) { return user && game.opponent() == user; });
}

Games MultiplayerGameService::getCachedGamesOfApp(const Ptr<KivApp>& app) const {
    return Kiv::store().getModelsOfType<KivMultiplayerGame>("_app", app);
}

Future<Games> MultiplayerGameService::getGames(const Ptr<KivConnection>& connection, Ptr<KivApp> app) {
    if (!connection && !app) app = Kiv::app();
    if ((app && app->id() == KivApp::SALVENOR) || isGroup(connection)) return Future<Games>::failed();
    return requestListing(connection, app).chain(this, [connection, app](const Json& answer) {
        return make<Listing>(connection, app, answer)->process();
    });
}

MultiplayerGameService::Game MultiplayerGameService::createOrUpdateGame(const Ptr<KivConnection>& connection,
                                                                        const std::string& state,
                                                                        const Json& gameData) {
    if (!Kiv::me() || !connection || Kiv::appId() == KivApp::SALVENOR || isGroup(connection)) return Game::failed();
    const auto player = playerToMove(*connection, state);
    if (!player) return Game::failed();

    const Json move = {{"state", "turn_" + player->id()},
                       {"connectionId", connection->id()},
                       {"data", gameData.is_null() ? Json::object() : gameData}};
    return KivServerRequest::call(UPDATE_GAME, move).map(this, [this, connection](const Json& answer) {
        const Json& record = member(updatedGames(answer), connection->id());
        if (isAbsent(record) || !records::isStored(*connection)) return Ptr<KivMultiplayerGame>();
        auto game = addGame(withAppId(record, Kiv::appId()), connection, "MultiplayerGameService.createOrUpdateGame");
        Kiv::store().updateModel(connection, true);
        return game;
    });
}

MultiplayerGameService::Game MultiplayerGameService::nudgeGame(const Ptr<KivMultiplayerGame>& game,
                                                               const std::string& message, bool useFacebook) {
    if (!Kiv::me()) return Game::failed();
    const auto update = createOrUpdateGame(game->connection(), game->state(), game->_data);
    const auto push = Kiv::notifications().notify(game->opponent(), {{"text", message}, {"useFacebook", useFacebook}});
    return update.join(push).map(this, [game] { return game; });
}

MultiplayerGameService::Game MultiplayerGameService::deleteGame(const Ptr<KivMultiplayerGame>& game) {
    if (!Kiv::me() || !game->connection()) return Game::failed();
    if (game->app() != Kiv::app()) {
        KivLogger::error("cannot delete the game of another app");
        return Game::failed();
    }
    const std::string state = game->state() == KivMultiplayerGame::DELETED ? "deleted" : "deletedBy_" + Kiv::me()->id();
    return KivServerRequest::call(UPDATE_GAME, {{"state", state}, {"connectionId", game->connection()->id()}})
        .map(this, [game, state] {
            game->changeProperty(&KivMultiplayerGame::_rawState, state);
            game->changeProperty(&KivModel::_data, nullptr);
            if (records::isStored(*game)) game->remove();
            return game;
        });
}

Ptr<KivMultiplayerGame> MultiplayerGameService::processGameData(const Json& record, const Ptr<KivConnection>& owner,
                                                                bool dispatchNow) {
    if (!truthy(member(record, "appId"))) {
        KivLogger::warn(LOG_TITLE, "attempting to create a game without appId!");
        return nullptr;
    }
    if (!owner) {
        KivLogger::error(LOG_TITLE, "owner is null");
        return nullptr;
    }
    const auto app = Kiv::appService().processAppId(record["appId"]);
    const auto game = Kiv::store().getOrAddModel<KivMultiplayerGame>(owner->id() + ":" + app->id());
    if (!game->connection()) {
        game->changeProperty(&KivMultiplayerGame::_connection, owner);
        game->changeProperty(&KivMultiplayerGame::_app, app);
    }
    if (hasMember(record, "state") && game->changeProperty("_rawState", record["state"])) {
        Kiv::signalQueue().queueSignalWithValue(gameStateChanged, game);
    }
    records::copyKeys(*game, record, {{"lastUpdatedAt", "_lastActionAt"}});
    for (const auto key : {"customData", "data"}) {
        if (hasMember(record, key)) game->changeDynamicProperty("_data", record[key]);
    }
    return Kiv::store().updateModel(game, dispatchNow);
}

Ptr<KivMultiplayerGame> MultiplayerGameService::addGame(const Json& record, const Ptr<KivConnection>& owner,
                                                        std::string_view logTitle) {
    const auto game = processGameData(record, owner);
    if (game) {
        owner->changeIterableProperty(&KivConnection::_games, {game});
    } else {
        KivLogger::warn(logTitle, "null game created");
    }
    return game;
}

Signal<Ptr<KivMultiplayerGame>>& MultiplayerGameService::addedGame() const {
    return Kiv::store().added<KivMultiplayerGame>();
}

Signal<Ptr<KivMultiplayerGame>>& MultiplayerGameService::updatedGame() const {
    return Kiv::store().updated<KivMultiplayerGame>();
}

Signal<Ptr<KivMultiplayerGame>>& MultiplayerGameService::removedGame() const {
    return Kiv::store().removed<KivMultiplayerGame>();
}

Signal<Ptr<KivMultiplayerGame>>& MultiplayerGameService::changedGame() const {
    return Kiv::store().changed<KivMultiplayerGame>();
}

}  // namespace kivsdk
