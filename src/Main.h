#pragma once

#include "platform/display/Container.h"
#include "ui/ViewShell.h"

// Brings the game up: the splash, the root view, the assets, then the start-up chain.
class Main : public platform::Container {
public:
    ~Main() override;
    void init() override;

private:
    void countFrame();
    void setUp();
    void onAssetsReady();

    int frameCount = 0;
    platform::Ptr<platform::DisplayObject> splash;
    ui::ViewShell shell;
};
