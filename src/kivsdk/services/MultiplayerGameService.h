#pragma once

#include "kivsdk/services/SingleService.h"
#include "kivsdk/services/models/KivMultiplayerGame.h"
#include "kivsdk/utils/func/Future.h"

namespace kivsdk {

// Turn-based games between the player and their contacts, at most one for each contact and app. What it refuses,
// and whatever needs a player when nobody is logged in, fails without value.
class MultiplayerGameService : public SingleService<MultiplayerGameService> {
public:
    using Game = Future<Ptr<KivMultiplayerGame>>;
    using Games = std::vector<Ptr<KivMultiplayerGame>>;

    MultiplayerGameService()
        : SingleService("MultiplayerGameService should only be accessed via Kiv.multiplayerGameService") {}

    Games getCachedGames() const;
    Games getCachedGamesOfUser(const Ptr<KivUser>& user) const;
    Games getCachedGamesOfApp(const Ptr<KivApp>& app) const;

    // With neither, all games of this app. Listing all games of an app removes those that the answer lacks.
    Future<Games> getGames(const Ptr<KivConnection>& connection = nullptr, Ptr<KivApp> app = nullptr);
    // `state` is a turn name of `KivMultiplayerGame`. Succeeds with null when the answer holds no game.
    Game createOrUpdateGame(const Ptr<KivConnection>& connection, const std::string& state, const Json& gameData = {});
    Game nudgeGame(const Ptr<KivMultiplayerGame>& game, const std::string& message, bool useFacebook = false);
    Game deleteGame(const Ptr<KivMultiplayerGame>& game);

    // Null without "appId" or owner.
    Ptr<KivMultiplayerGame> processGameData(const Json& record, const Ptr<KivConnection>& owner,
                                            bool dispatchNow = false);
    // Processes the record and adds its game to the owner's. When there is none, it warns under the caller's title.
    Ptr<KivMultiplayerGame> addGame(const Json& record, const Ptr<KivConnection>& owner, std::string_view logTitle);

    Signal<Ptr<KivMultiplayerGame>>& addedGame() const;
    Signal<Ptr<KivMultiplayerGame>>& updatedGame() const;
    Signal<Ptr<KivMultiplayerGame>>& removedGame() const;
    Signal<Ptr<KivMultiplayerGame>>& changedGame() const;

    Signal<Ptr<KivMultiplayerGame>> gameStateChanged;
};

}  // namespace kivsdk
