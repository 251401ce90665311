/*
 * Both functions set one frame's enabled state without counting calls, so a single enable ends any
 * number of disables.
 */
#include "drawing/anim_speed.h"

#include "lesson_window/frmQM.h"

#include <QGroupBox>

namespace corvanta {

void DisableAnimSpeed() { frmQM().fraAnimSpeed->setEnabled(false); }

void EnableAnimSpeed() { frmQM().fraAnimSpeed->setEnabled(true); }

}  // namespace corvanta
