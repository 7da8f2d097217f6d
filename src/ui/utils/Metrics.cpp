/*
 * Asks the current stage at each call and caches nothing.
 */
#include "ui/utils/Metrics.h"

#include "platform/display/Stage.h"

namespace ui {

double sW() {
    return Stage::current().width();
}

double sH() {
    return Stage::current().height();
}

}  // namespace ui
