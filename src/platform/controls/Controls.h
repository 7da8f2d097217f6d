#pragma once

// What nearly every view needs. Lists, scrollers, the header, the navigator and the inputs have their own headers.
#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "platform/display/Display.h"
#include "platform/display/Props.h"
