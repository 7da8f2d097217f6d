#pragma once

#include "platform/controls/Screen.h"
#include "ui/utils/Views.h"

namespace ui {

class LoadingOverlay;

// The base of the nine screens: a white ground, and hooks for coming and going.
//
// No screen base has an `init` or an `initialize` that a subclass must call. An override of any other virtual calls
// the inherited one first.
class AppScreen : public Screen {
public:
    static constexpr auto WELCOME_SCREEN = "welcomeScreen";
    static constexpr auto LOGIN_SCREEN = "loginScreen";
    static constexpr auto HOME_SCREEN = "homeScreen";
    static constexpr auto GIFTS_SCREEN = "giftsScreen";
    static constexpr auto FRIENDS_SCREEN = "friendsScreen";
    static constexpr auto COLLECTION_SCREEN = "collectionScreen";
    static constexpr auto COLLECTION_DETAILS_SCREEN = "collectionDetailsScreen";
    static constexpr auto UPGRADES_SCREEN = "upgradesScreen";
    static constexpr auto MORE_PLAYERS_SCREEN = "findMorePlayersScreen";

    AppScreen();

    // What the back button says on a screen that leads back to this one.
    std::string backLabel;

protected:
    // At each showing, also of the screen that is already the current one.
    virtual void added() {}
    virtual void removed() {}
    void draw() override;

    bool dataInvalid() const { return isInvalid(Invalid::DATA); }
    bool sizeInvalid() const { return isInvalid(Invalid::SIZE); }
    void invalidateData() { invalidate(Invalid::DATA); }
    void invalidateSize() { invalidate(Invalid::SIZE); }

    // A spinner over this screen alone.
    void displayLoading();
    void hideLoading();

    const Ptr<Quad> whiteBg = add<Quad>(1, 1, Colors::WHITE);

private:
    Ptr<LoadingOverlay> loadingOverlay;
};

}  // namespace ui
