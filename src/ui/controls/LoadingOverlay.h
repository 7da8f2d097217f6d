#pragma once

#include "ui/utils/Views.h"

namespace ui {

class LoadingAnimation;

// A spinner in the middle of a veil, which takes all touches even when it cannot be seen.
class LoadingOverlay : public Control {
public:
    LoadingOverlay();
    void init() override;

    void setWithBackground(bool withBackground);

protected:
    void draw() override;

private:
    Ptr<Quad> veil = addChild(makeDimmer(0));
    Ptr<LoadingAnimation> spinner;
};

}  // namespace ui
