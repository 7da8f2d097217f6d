#pragma once

#include "ui/utils/Views.h"

namespace platform {
class RoundedRect;
}

namespace logic {
class Collectible;
}

namespace ui {

// Tells how to get a collectible that the player has never owned. It takes the place of a locked tile's or card's
// picture for three seconds, on a dark plate: its yellow letters would not show on the white face.
class LockHint : public Container {
public:
    enum class Form { Tile, Card };
    static constexpr double LOCKED_ALPHA = 0.3;

    // Turns a picture into a pale grey shape, or back.
    static void setLockedLook(DisplayObject& picture, bool locked);
    // As markup.
    static std::string textFor(const Collectible& model);

    explicit LockHint(Form form);

    // The picture and the marks of the locked look make way meanwhile.
    void show(const Collectible& model, const Ptr<DisplayObject>& picture, std::vector<Ptr<DisplayObject>> marks);
    // At once, and the marks are back. The picture is left to `setLockedLook`.
    void hide();

private:
    Form form;
    Ptr<RoundedRect> plate;
    Ptr<Label> label;
    std::vector<Ptr<DisplayObject>> fadedMarks;
};

}  // namespace ui
