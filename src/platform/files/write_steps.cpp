/*
 * Keeps one watch, none until set, which reached calls with each step; setting none stops
 * watching.
 */
#include "platform/files/write_steps.h"

namespace tumbrix::platform {

namespace {
void (*stepWatch)(WriteStep) = nullptr;
}  // namespace

void watchWriteSteps(void (*watch)(WriteStep step)) { stepWatch = watch; }

void reached(WriteStep step) {
    if (stepWatch) stepWatch(step);
}

}  // namespace tumbrix::platform
