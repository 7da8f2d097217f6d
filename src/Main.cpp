/*
 * Runs the start-up as a chain of callbacks. The tenth frame puts up the splash and the view
 * controller and starts loading the assets; their ready signal replaces the splash with the layers
 * and the shell. The shell is a member, so the destructor unregisters it before it goes.
 */
#include "Main.h"

#include "logic/assets/Assets.h"
#include "logic/managers/app/StartupManager.h"
#include "platform/display/Stage.h"
#include "ui/ViewController.h"
#include "ui/graphics/SplashScreen.h"

namespace {

// A phone needs a few frames to settle its orientation and the size of its stage.
constexpr int SET_UP_FRAME = 10;

}  // namespace

Main::~Main() {
    logic::Shell::set(nullptr);
}

void Main::init() {
    enterFrame.add(this, &Main::countFrame);
}

void Main::countFrame() {
    if (++frameCount < SET_UP_FRAME) return;
    enterFrame.remove(this, &Main::countFrame);
    setUp();
}

void Main::setUp() {
    splash = add<ui::SplashScreen>();
    platform::Stage::current().add<ui::ViewController>();
    // Connected before `init`, so a signal sent during that call is not missed.
    logic::Assets::onReady.addOnce(this, &Main::onAssetsReady);
    logic::Assets::init();
}

void Main::onAssetsReady() {
    removeChild(std::exchange(splash, nullptr), true);
    ui::ViewController::initLayers();
    logic::Shell::set(&shell);
    logic::StartupManager::init();
}
