/*
 * Paints the inherited outline as a band in the ring's colour.
 */
#include "ui/graphics/PinataNGon.h"

#include "platform/display/render/Painter.h"

namespace ui {

void PinataNGon::paint(Painter& painter) {
    painter.drawBand(outline(), color());
}

}  // namespace ui
