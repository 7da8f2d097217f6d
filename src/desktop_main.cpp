// The desktop's entry point: the one place that knows the host, the stand-in and the game together.

#include <csignal>
#include <iostream>

#include "ZindyKiv.h"
#include "logic/assets/Assets.h"
#include "logic/assets/Fonts.h"
#include "logic/managers/app/SaveManager.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Random.h"
#include "platform/desktop/Allocator.h"
#include "platform/desktop/CurlTransport.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/LaunchError.h"
#include "platform/desktop/Window.h"
#include "platform/display/Stage.h"
#include "standin/LocalServer.h"

namespace {

using namespace platform;

constexpr Millis LAST_SAVE_LIMIT = 2s;

// Null when the settings name a backend of their own. Otherwise they now lead to the stand-in.
std::unique_ptr<standin::LocalServer> startStandIn(const DataFolder& data, Settings& settings) {
    if (!(settings.sdkBackendTest + settings.sdkBackendStage + settings.sdkBackendProd).empty()) return nullptr;
    auto server = std::make_unique<standin::LocalServer>(
        standin::Servers::Options{.dataFolder = data.root() / "standin", .contentFolder = data.folders().application});
    if (const auto problem = server->start()) throw LaunchError(*problem);
    settings = server->settings(settings);
    return server;
}

Ptr<Window> openWindow(LaunchOptions& options) {
    auto opened = Window::open({.title = "ZindyKiv", .width = options.width, .height = options.height});
    if (const auto* problem = std::get_if<std::string>(&opened)) throw LaunchError(*problem);
    auto window = std::get<Ptr<Window>>(opened);
    options.width = window->pixelWidth();
    options.height = window->pixelHeight();
    return window;
}

// A phone never tells an app that it is about to end. A desktop does, so the last taps need not be lost.
void saveAndStop(Window& window) {
    Stage::current().setTouchable(false);
    logic::SaveManager::save();
    const Millis deadline = loop().clock().elapsed() + LAST_SAVE_LIMIT;
    loop().exitFrame.add(unowned, [&window, deadline] {
        if (!logic::SaveManager::isSaving() || loop().clock().elapsed() >= deadline) window.stop();
    });
}

void play(LaunchOptions options) {
    const DataFolder data(options.dataDir);
    const auto standIn = startStandIn(data, options.settings);
    const auto window = openWindow(options);
    const AlertFonts alertFonts{logic::Fonts::AVENIR_ROMAN, logic::Fonts::AVENIR_HEAVY};
    EventLoop eventLoop({.clock = std::make_shared<SystemClock>(),
                         .transport = std::make_shared<CurlTransport>(options.settings),
                         .random = std::make_shared<Random>(),
                         .host = std::make_shared<DesktopHost>(options, data, ZINDYKIV_VERSION, alertFonts,
                                                               logic::Assets::contentScale)});

    const auto stage = window->makeStage(options.width, options.height);
    stage->nativeLayer().addChild(make<ZindyKiv>());
    window->closeRequested.addOnce(unowned, [&window] { saveAndStop(*window); });
    window->run(*stage);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed connection or a full disk is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    returnLargeBlocksAtOnce();
    try {
        if (auto options = LaunchOptions::parse(argc, argv, ZINDYKIV_VERSION)) play(std::move(*options));
        return EXIT_SUCCESS;
    } catch (const LaunchError& error) {
        std::cerr << "zindykiv: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
