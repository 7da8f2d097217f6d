#pragma once

// The display list's everyday classes. Particles, gestures, masks, atlases and fonts have headers of their own.
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
